#pragma once
// What the assignments' tests share: doubles of the assignment, link,
// sub-subject and teacher-statistics services that apply each write to the
// walks' base, as the database server would, and log it; helpers that make
// periods, assignments and links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/contracts/ServicesNuls.h"
#include "objectdb/ObjetsReseau.h"

namespace business::assessment::essai {

namespace mc = model::contracts;
using RResultat = core::TRef<core::IResultat>;

struct TJournalEcritures {
  std::vector<std::string> Appels;
  void Noter(const char* AOperation, Cardinal ANumero) {
    Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
  }
};

template <class Nul, class I>
class TDoubleTable : public core::TObjetInterfacable, public Nul {
 public:
  TDoubleTable() : core::TObjetInterfacable(true) {}
  TJournalEcritures* Journal = nullptr;
  // Refuses every write (an error result) when set.
  bool Refuser = false;

 protected:
  RResultat Reponse(const char* AOperation, Cardinal ANumero) {
    Journal->Noter(AOperation, ANumero);
    return Refuser ? RResultat(core::CreerRef<core::TErreur>(u"refusé")) : RResultat();
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

template <class T, class F>
void ModifierLigne(T& ATable, Cardinal ANumero, F&& AChangement) {
  auto r = ATable.Get(ANumero);
  AChangement(r);
  ATable.ModifierCS(ANumero, r);
}

class TDevoirsTable : public TDoubleTable<mc::TServiceDevoirNul, mc::IServiceDevoir> {
 public:
  model::assessment::TXiDevoir* Table = nullptr;
  RResultat Modifier(Cardinal ANumero, const mc::TypeDevoir& ADevoir) override {
    if (!Refuser) {
      auto d = reinterpret_cast<const model::assessment::TypeDevoir&>(ADevoir);
      Table->ModifierCS(ANumero, d);
    }
    return Reponse("Devoir.Modifier", ANumero);
  }
  RResultat ModifierNumeroService(Cardinal ANumero, Cardinal AService) override {
    if (!Refuser) ModifierLigne(*Table, ANumero, [&](auto& d) { d.NumeroService = AService; });
    return Reponse("Devoir.ModifierNumeroService", ANumero);
  }
  RResultat ModifierModificationClient(Cardinal ANumero, bool AValeur) override {
    if (!Refuser) ModifierLigne(*Table, ANumero, [&](auto& d) { d.ModificationClient = AValeur; });
    return Reponse("Devoir.ModifierModificationClient", ANumero);
  }
  RResultat Supprimer(Cardinal ANumero) override {
    if (!Refuser) Table->DetruireCS(ANumero);
    return Reponse("Devoir.Supprimer", ANumero);
  }
};

class TLiensTable : public TDoubleTable<mc::TServiceRelationDevoirServiceNul, mc::IServiceRelationDevoirService> {
 public:
  model::assessment::TXiRelationDevoirService* Table = nullptr;
  RResultat AffecterDevoirAuService(Cardinal ADevoir, Cardinal AService, Cardinal APrincipale, Cardinal ASecondaire,
                                    Cardinal& ACree) override {
    ACree = 0;
    if (!Refuser) {
      model::assessment::TypeRelationDevoirService l;
      l.Ident = Table->GetIdentValide();
      l.NumeroDevoir = ADevoir;
      l.NumeroService = AService;
      l.NumeroPeriodeNotationPrincipale = APrincipale;
      l.NumeroPeriodeNotationSecondaire = ASecondaire;
      ACree = Table->CreerCS(l);
    }
    return Reponse("Lien.AffecterDevoirAuService", ADevoir);
  }
  RResultat Modifier(Cardinal ANumero, const mc::TypeRelationDevoirService& ALien) override {
    if (!Refuser) {
      auto l = reinterpret_cast<const model::assessment::TypeRelationDevoirService&>(ALien);
      Table->ModifierCS(ANumero, l);
    }
    return Reponse("Lien.Modifier", ANumero);
  }
  RResultat ModifierPeriodePrincipale(Cardinal ANumero, Cardinal APeriode) override {
    if (!Refuser) ModifierLigne(*Table, ANumero, [&](auto& l) { l.NumeroPeriodeNotationPrincipale = APeriode; });
    return Reponse("Lien.ModifierPeriodePrincipale", ANumero);
  }
  RResultat ModifierPeriodeSecondaire(Cardinal ANumero, Cardinal APeriode) override {
    if (!Refuser) ModifierLigne(*Table, ANumero, [&](auto& l) { l.NumeroPeriodeNotationSecondaire = APeriode; });
    return Reponse("Lien.ModifierPeriodeSecondaire", ANumero);
  }
  RResultat ModifierNumeroService(Cardinal ANumero, Cardinal AService) override {
    if (!Refuser) ModifierLigne(*Table, ANumero, [&](auto& l) { l.NumeroService = AService; });
    return Reponse("Lien.ModifierNumeroService", ANumero);
  }
  RResultat Detruire(Cardinal ANumero) override {
    if (!Refuser) Table->DetruireCS(ANumero);
    return Reponse("Lien.Detruire", ANumero);
  }
};

class TSousMatieresTable : public TDoubleTable<mc::TServiceSousMatiereNul, mc::IServiceSousMatiere> {
 public:
  model::assessment::TXiSousMatiere* Table = nullptr;
  RResultat Creer(Cardinal AMatiere, const core::String& ALibelle, Cardinal& ACree) override {
    ACree = 0;
    if (!Refuser) {
      model::assessment::TypeSousMatiere s;
      s.Ident = Table->GetIdentValide();
      s.NumeroMatiereMere = AMatiere;
      s.Libelle = ALibelle;
      ACree = Table->CreerCS(s);
    }
    return Reponse("SousMatiere.Creer", AMatiere);
  }
};

class TProfsMetaMatieresTable
    : public TDoubleTable<mc::TServiceRelationProfMetaMatiereNul, mc::IServiceRelationProfMetaMatiere> {
 public:
  model::assessment::TXiRelationProfMetaMatiere* Table = nullptr;
  RResultat Modifier(Cardinal ANumero, const mc::TypeRelationProfMetaMatiere& ARelation) override {
    if (!Refuser) {
      auto r = reinterpret_cast<const model::assessment::TypeRelationProfMetaMatiere&>(ARelation);
      Table->ModifierCS(ANumero, r);
    }
    return Reponse("ProfMetaMatiere.Modifier", ANumero);
  }
};

template <class I, class D>
void EnregistrerDouble(objectdb::TListeProxiesServicesInvocables& AListe, const core::TRef<D>& ADouble) {
  auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
  proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(static_cast<I*>(ADouble.Get()))));
  AListe.SetProxy(I::IID, proxy);
}

// The walks' school with the six standard periods (1 to 6: three
// trimesters, two semesters, the year), the four doubles installed, and
// helpers for assignments and links.
class FixtureDevoirs : public FixtureParcours {
 protected:
  void SetUp() override {
    FixtureParcours::SetUp();
    TypeBulletin bulletin;
    bulletin.Nom = u"Standard";
    base.Bulletins->SetNumeroStandard(Creer(*base.Bulletins, bulletin));
    for (int k = 0; k < 6; ++k) {
      TypePeriodeNotation p;
      p.Libelle = String(u"P") + char16_t(u'1' + k);
      p.InfosPeriodeNotation.GenreNotation =
          k < 3 ? TypeGenreNotation::Trimestrielle : (k < 5 ? TypeGenreNotation::Semestrielle : TypeGenreNotation::Annuelle);
      periode[k] = Creer(*base.Periodes, p);
      base.Periodes->DeclarerPeriodeStd(periode[k], static_cast<TypeGenrePeriodeNotation>(k));
    }
    TypePeriodeNotation u;
    u.Libelle = u"Bac blanc";
    u.Modifiable = true;
    utilisateur = Creer(*base.Periodes, u);
    devoirs->Table = base.Devoirs;
    liens->Table = base.RelationsDevoirService;
    sousMatieres->Table = base.SousMatieres;
    devoirs->Journal = liens->Journal = sousMatieres->Journal = profsMeta->Journal = &journal;
    EnregistrerDouble<mc::IServiceDevoir>(liste, devoirs);
    EnregistrerDouble<mc::IServiceRelationDevoirService>(liste, liens);
    EnregistrerDouble<mc::IServiceSousMatiere>(liste, sousMatieres);
    EnregistrerDouble<mc::IServiceRelationProfMetaMatiere>(liste, profsMeta);
    ModifierBaseVlq().Proxies = &liste;
  }
  Cardinal Devoir(Cardinal AService, int AJour = 10, bool AVerrouille = false) {
    return CreerAvecDefauts(*base.Devoirs, [&](TypeDevoir& d) {
      d.NumeroService = AService;
      d.DateDevoir = Jour(AJour);
      d.Coefficient = 256;
      d.Verrouille = AVerrouille;
    });
  }
  Cardinal Lien(Cardinal ADevoir, Cardinal AService, Cardinal APrincipale = 1, Cardinal ASecondaire = 0) {
    return CreerAvecDefauts(*base.RelationsDevoirService, [&](TypeRelationDevoirService& l) {
      l.NumeroDevoir = ADevoir;
      l.NumeroService = AService;
      l.NumeroPeriodeNotationPrincipale = APrincipale;
      l.NumeroPeriodeNotationSecondaire = ASecondaire;
    });
  }
  // The class's row for the period, grades closed or not.
  void Cloturer(Cardinal AClasse, Cardinal APeriode, bool ACloturee = true) {
    CreerAvecDefauts(*base.PeriodesClasses, [&](TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      r.NoteCloturee = ACloturee;
    });
  }
  void Activer(Cardinal AService, Cardinal APeriode, bool AActive) {
    CreerAvecDefauts(*base.PeriodesServices, [&](TypeRelationPeriodeNotationService& r) {
      r.NumeroService = AService;
      r.NumeroPeriodeNotation = APeriode;
      r.PeriodeActive = AActive;
    });
  }

  TJournalEcritures journal;
  objectdb::TListeProxiesServicesInvocables liste;
  core::TRef<TDevoirsTable> devoirs = core::CreerRef<TDevoirsTable>();
  core::TRef<TLiensTable> liens = core::CreerRef<TLiensTable>();
  core::TRef<TSousMatieresTable> sousMatieres = core::CreerRef<TSousMatieresTable>();
  core::TRef<TProfsMetaMatieresTable> profsMeta = core::CreerRef<TProfsMetaMatieresTable>();
  Cardinal periode[6]{}, utilisateur = 0;
};

}  // namespace business::assessment::essai
