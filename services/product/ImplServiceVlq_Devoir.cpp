#include "services/product/ImplServiceVlq_Devoir.h"

#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "platform/Horloge.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
namespace ba = business::assessment;
using as::TypeDevoir;
using as::TypeNote;
using as::TypeRelationProfMetaMatiere;
using ba::TypeNoteLongue;
using TService = TServiceDevoir;

namespace {

core::Word Mot(Cardinal AValeur) { return static_cast<core::Word>(AValeur & 0xFFFF); }

// The three statistics of an assignment, in the order of the three sums.
struct TStatistiques {
  TypeNote Valeurs[3];
  explicit TStatistiques(const TypeDevoir& D) : Valeurs{D.Moyenne, D.EcartSup, D.EcartInf} {}
  bool operator==(const TStatistiques& A) const {
    return Valeurs[0] == A.Valeurs[0] && Valeurs[1] == A.Valeurs[1] && Valeurs[2] == A.Valeurs[2];
  }
};

Cardinal* Sommes(TypeRelationProfMetaMatiere& R, int I) {
  Cardinal* s[3] = {&R.Moyennes, &R.EcartsSup, &R.EcartsInf};
  return s[I];
}

TypeNoteLongue Poids(TypeNote AStatistique, TypeNote ACoefficient) { return ba::MultiplierNotes(AStatistique, ACoefficient); }

void Ajouter(TypeRelationProfMetaMatiere& R, const TStatistiques& AS, TypeNote AC) {
  for (int i = 0; i < 3; ++i) *Sommes(R, i) = ba::AdditionnerNotesLongues(*Sommes(R, i), Poids(AS.Valeurs[i], AC));
  R.Coefficients = ba::AdditionnerNotesLongues(R.Coefficients, AC);
}

// Each sum trades the old figure's weight for the new one's.
void Remplacer(TypeRelationProfMetaMatiere& R, const TStatistiques& AAncien, TypeNote AAncienC,
               const TStatistiques& ANouveau, TypeNote ANouveauC) {
  for (int i = 0; i < 3; ++i)
    *Sommes(R, i) = ba::AdditionnerNotesLongues(ba::SoustraireNotesLongues(*Sommes(R, i), Poids(AAncien.Valeurs[i], AAncienC)),
                                                Poids(ANouveau.Valeurs[i], ANouveauC));
}

// The assignment is the row's only weight: its figures alone.
void Reprendre(TypeRelationProfMetaMatiere& R, const TStatistiques& AS, TypeNote AC) {
  for (int i = 0; i < 3; ++i) *Sommes(R, i) = Poids(AS.Valeurs[i], AC);
}

}  // namespace

// --- the totals row and the statistics

Cardinal TCumulsDevoir::RelationProfMetaMatiereDuDevoir(Cardinal ANumeroDevoir, bool ACreer) const {
  auto& b = BaseVlq(FBase);
  const TypeDevoir* d = b.XiDevoir()->Lire(ANumeroDevoir);
  if (!d) return 0;
  const as::TypeService* s = nullptr;
  Cardinal service = 0;
  for (const Cardinal l : b.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(ANumeroDevoir)) {
    service = b.XiRelationDevoirService()->Get(l).NumeroService;
    if ((s = b.XiService()->Lire(service))) break;
  }
  // Without a linked service (a creation naming none), the assignment's own.
  if (!s) s = b.XiService()->Lire(service = d->NumeroService);
  if (!s) return 0;
  Cardinal meta = 0, niveau = 0;
  {
    TBaseCouranteDuService courante(FBase);
    meta = ba::NumeroMetaMatiereDuServiceNumero(service);
    niveau = ba::NumeroNiveauDuServiceNumero(service);
  }
  const Cardinal professeur = s->NumeroProfesseur;
  if (const Cardinal n =
          b.XiRelationProfMetaMatiere()->NumeroArticleDeMetaMatiereNiveauEtProfesseur(meta, niveau, professeur))
    return n;
  if (!ACreer) return 0;
  Cardinal cree = 0;
  if (!mc::EnveloppeBooleenne<mc::IServiceRelationProfMetaMatiere>(
          &FListe, [&](mc::IServiceRelationProfMetaMatiere& r) { return r.Creer(professeur, meta, niveau, cree); }))
    return 0;
  return cree;
}

namespace {

bool EcrireRelation(const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal ANumero,
                    const TypeRelationProfMetaMatiere& ARelation) {
  return mc::EnveloppeBooleenne<mc::IServiceRelationProfMetaMatiere>(&AListe, [&](mc::IServiceRelationProfMetaMatiere& s) {
    return s.Modifier(ANumero, shared::ContratDe<mc::TypeRelationProfMetaMatiere>(ARelation));
  });
}

}  // namespace

void TCumulsDevoir::AjouterDevoirAuxCumuls(Cardinal ANumeroDevoir) const {
  auto& b = BaseVlq(FBase);
  const Cardinal n = RelationProfMetaMatiereDuDevoir(ANumeroDevoir, true);
  const TypeRelationProfMetaMatiere* r = b.XiRelationProfMetaMatiere()->Lire(n);
  const TypeDevoir* d = b.XiDevoir()->Lire(ANumeroDevoir);
  if (!r || !d || !ba::EstUneNote(d->Moyenne)) return;
  TypeRelationProfMetaMatiere somme = *r;
  Ajouter(somme, TStatistiques(*d), d->Coefficient);
  EcrireRelation(FListe, n, somme);
}

void TCumulsDevoir::CalculerMoyenneEtEcartsDuDevoir(Cardinal ANumeroDevoir) const {
  auto& b = BaseVlq(FBase);
  const TypeDevoir* lu = b.XiDevoir()->Lire(ANumeroDevoir);
  if (!lu) return;
  const TypeDevoir ancien = *lu;
  TypeDevoir nouveau = ancien;
  {
    TBaseCouranteDuService courante(FBase);
    ba::TypeTableauDeNotes serie;
    ba::InitialiserTableauDeNotes(serie);
    const TypeNote bareme = ba::TCalculMoyenne::GetBaremeNotation();
    for (const Cardinal n : b.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(ANumeroDevoir))
      ba::AjouterNote(b.XiNoteDEleve()->Get(n).Note, 256, false, false, false, bareme, false, serie);
    nouveau.Moyenne = ba::CalculerMoyenne(serie, false, 256, 256, model::assessment::TypeArrondi::PasDArrondi);
    ba::CalculerEcartsMoyens(serie, nouveau.EcartSup, nouveau.EcartInf, nouveau.Moyenne,
                             model::assessment::TypeArrondi::PasDArrondi);
    ba::ViderTableauDeNotes(serie);
  }
  if (!mc::EnveloppeBooleenne<mc::IServiceDevoir>(&FListe, [&](mc::IServiceDevoir& s) {
        return s.Modifier(ANumeroDevoir, shared::ContratDe<mc::TypeDevoir>(nouveau));
      }))
    return;
  const TStatistiques avant(ancien), apres(nouveau);
  const bool etaitNote = ba::EstUneNote(ancien.Moyenne), estNote = ba::EstUneNote(nouveau.Moyenne);
  if ((!etaitNote && !estNote) || avant == apres) return;
  const Cardinal n = RelationProfMetaMatiereDuDevoir(ANumeroDevoir, true);
  const TypeRelationProfMetaMatiere* r = b.XiRelationProfMetaMatiere()->Lire(n);
  if (!r) return;
  TypeRelationProfMetaMatiere somme = *r;
  const TypeNote c = ancien.Coefficient;
  if (!etaitNote) {
    Ajouter(somme, apres, c);
  } else if (!estNote) {
    if (somme.Coefficients == c) {
      somme.Moyennes = somme.EcartsSup = somme.EcartsInf = somme.Coefficients = 0;
    } else {
      for (int i = 0; i < 3; ++i) *Sommes(somme, i) = ba::SoustraireNotesLongues(*Sommes(somme, i), Poids(avant.Valeurs[i], c));
      somme.Coefficients = ba::SoustraireNotesLongues(somme.Coefficients, c);
    }
  } else if (somme.Coefficients == c) {
    Reprendre(somme, apres, c);
  } else {
    Remplacer(somme, avant, c, apres, c);
  }
  EcrireRelation(FListe, n, somme);
}

bool TCumulsDevoir::DevoirNumeroModifiable(Cardinal ANumeroDevoir) const {
  auto& b = BaseVlq(FBase);
  if (b.XiDevoir()->Get(ANumeroDevoir).Verrouille) return false;
  TBaseCouranteDuService courante(FBase);
  for (const Cardinal l : b.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(ANumeroDevoir)) {
    const as::TypeRelationDevoirService r = b.XiRelationDevoirService()->Get(l);
    for (const Cardinal p : {r.NumeroPeriodeNotationPrincipale, r.NumeroPeriodeNotationSecondaire})
      if (p != 0 && ba::NotationClotureePourLaPeriodeEtLeService(p, r.NumeroService)) return false;
  }
  return true;
}

// --- the service

as::TXiDevoir& TService::Table() const { return *BaseVlq(FBaseXiVlq).XiDevoir(); }

template <class F>
TService::TResultat TService::Setter(Cardinal ANumeroDevoir, F&& AChanger) {
  shared::ModifierArticle(Table(), ANumeroDevoir, std::forward<F>(AChanger));
  return {};
}

Cardinal TService::CreerLigne(Cardinal ANumeroService, TDateTime ADateDevoir, Cardinal ACoefficient, bool AVerrouille,
                              bool AFacultatif, bool ABonus, const String& ACommentaire, Cardinal ABareme,
                              bool ARamenerSur20, TDateTime ADatePublication) {
  BaseVlq(FBaseXiVlq).XiService()->VerifierReference(ANumeroService, false);
  return shared::CreerArticle(Table(), [&](TypeDevoir& d) {
    d.NumeroService = ANumeroService;
    d.DateDevoir = ADateDevoir;
    d.Coefficient = Mot(ACoefficient);
    d.Verrouille = AVerrouille;
    d.Facultatif = AFacultatif;
    d.Bonus = ABonus;
    d.Commentaire = ACommentaire;
    d.Bareme = Mot(ABareme);
    d.RamenerSur20 = ARamenerSur20;
    d.DateCreation = platform::HorlogeCourante().Maintenant();
    d.DatePublication = ADatePublication;
  });
}

TService::TResultat TService::CreerSimple(Cardinal ANumeroService, TDateTime ADateDevoir, Cardinal ACoefficient,
                                          bool AVerrouille, bool AFacultatif, bool ABonus, const String& ACommentaire,
                                          Cardinal ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                          Cardinal& ANumeroCree) {
  ANumeroCree = CreerLigne(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire,
                           ABareme, ARamenerSur20, ADatePublication);
  return {};
}

TService::TResultat TService::CreerSurModele(const mc::TypeDevoir& ADevoir, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypeDevoir>(ADevoir));
  return {};
}

TService::TResultat TService::Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Cardinal ACoefficient,
                                    bool AVerrouille, bool AFacultatif, bool ABonus, const String& ACommentaire,
                                    Cardinal ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                    Cardinal ANombreServices, const TNumeros& ATableauServices,
                                    const TNumeros& ATableauPeriodesNotation1,
                                    const TNumeros& ATableauPeriodesNotation2, Cardinal& ANumeroCree) {
  if (ANombreServices > ATableauServices.size() || ANombreServices > ATableauPeriodesNotation1.size() ||
      ANombreServices > ATableauPeriodesNotation2.size())
    throw std::out_of_range("ANombreServices exceeds the length of an array");
  Cardinal cree = 0;
  shared::EnTransaction(*this, [&] {
    cree = CreerLigne(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire,
                      ABareme, ARamenerSur20, ADatePublication);
    if (ANombreServices > 0) {
      auto liens = mc::Acceder<mc::IServiceRelationDevoirService>(*FListeProxies);
      for (Cardinal i = 0; i < ANombreServices; ++i) {
        Cardinal lien = 0;
        core::LeverSiErreur(liens->AffecterDevoirAuService(cree, ATableauServices[i], ATableauPeriodesNotation1[i],
                                                           ATableauPeriodesNotation2[i], lien));
      }
    }
    Cumuls().AjouterDevoirAuxCumuls(cree);
  });
  ANumeroCree = cree;
  return {};
}

TService::TResultat TService::Modifier(Cardinal ANumeroDevoir, const mc::TypeDevoir& ADevoir) {
  shared::ModifierEnregistrement(Table(), ANumeroDevoir, LigneDe<TypeDevoir>(ADevoir));
  return {};
}

TService::TResultat TService::ModifierNumeroService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  BaseVlq(FBaseXiVlq).XiService()->VerifierReference(ANumeroService, false);
  return Setter(ANumeroDevoir, [&](TypeDevoir& d) { d.NumeroService = ANumeroService; });
}

TService::TResultat TService::ModifierDate(Cardinal ANumeroDevoir, TDateTime ADate) {
  return Setter(ANumeroDevoir, [&](TypeDevoir& d) {
    d.DateDevoir = ADate;
    if (d.DatePublication < ADate) d.DatePublication = ADate;
  });
}

TService::TResultat TService::ModifierDatePublication(Cardinal ANumeroDevoir, TDateTime ADatePublication) {
  return Setter(ANumeroDevoir, [&](TypeDevoir& d) { d.DatePublication = ADatePublication; });
}

TService::TResultat TService::ModifierCoefficient(Cardinal ANumeroDevoir, Cardinal ACoefficient) {
  auto& b = BaseVlq(FBaseXiVlq);
  const core::Word nouveau = Mot(ACoefficient);
  shared::EnTransaction(*this, [&] {
    const TypeDevoir d = Table().Get(ANumeroDevoir);
    if (!Cumuls().DevoirNumeroModifiable(ANumeroDevoir) || nouveau == d.Coefficient) return;
    // An average that is a mark weighs nothing in the totals: nothing to trade.
    if (!b.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(ANumeroDevoir).empty() && ba::EstUneNote(d.Moyenne)) {
      const Cardinal n = Cumuls().RelationProfMetaMatiereDuDevoir(ANumeroDevoir, true);
      TypeRelationProfMetaMatiere r = b.XiRelationProfMetaMatiere()->Get(n);
      const TStatistiques s(d);
      if (d.Coefficient == r.Coefficients) {
        Reprendre(r, s, nouveau);
        r.Coefficients = nouveau;
      } else {
        Remplacer(r, s, d.Coefficient, s, nouveau);
        r.Coefficients = ba::AdditionnerNotesLongues(ba::SoustraireNotesLongues(r.Coefficients, d.Coefficient), nouveau);
      }
      core::LeverSiErreur(mc::Acceder<mc::IServiceRelationProfMetaMatiere>(*FListeProxies)
                              ->Modifier(n, shared::ContratDe<mc::TypeRelationProfMetaMatiere>(r)));
    }
    shared::ModifierArticle(Table(), ANumeroDevoir, [&](TypeDevoir& x) { x.Coefficient = nouveau; });
  });
  return {};
}

TService::TResultat TService::ModifierCommentaire(Cardinal ANumeroDevoir, const String& ACommentaire) {
  return Setter(ANumeroDevoir, [&](TypeDevoir& d) { d.Commentaire = ACommentaire; });
}

TService::TResultat TService::ModifierBareme(Cardinal ANumeroDevoir, Cardinal ABareme) {
  auto& notes = *BaseVlq(FBaseXiVlq).XiNoteDEleve();
  const core::Word bareme = Mot(ABareme);
  shared::EnTransaction(*this, [&] {
    Table().Get(ANumeroDevoir);
    const TNumeros numeros = notes.NumerosArticlesDeDevoirNumero(ANumeroDevoir);
    if (!numeros.empty()) {
      auto service = mc::Acceder<mc::IServiceNoteDEleve>(*FListeProxies);
      for (const Cardinal n : numeros) {
        const TypeNote note = notes.Get(n).Note;
        if (ba::EstUneNote(note) && note > bareme) core::LeverSiErreur(service->ModifierValeur(n, bareme, false));
      }
    }
    shared::ModifierArticle(Table(), ANumeroDevoir, [&](TypeDevoir& d) { d.Bareme = bareme; });
  });
  return {};
}

TService::TResultat TService::ModifierRamenerSur20(Cardinal ANumeroDevoir, bool ARamenerSur20) {
  return Setter(ANumeroDevoir, [&](TypeDevoir& d) { d.RamenerSur20 = ARamenerSur20; });
}

TService::TResultat TService::ModifierModificationClient(Cardinal ANumeroDevoir, bool AModificationClient) {
  return Setter(ANumeroDevoir, [&](TypeDevoir& d) { d.ModificationClient = AModificationClient; });
}

TService::TResultat TService::ModifierFaculatif(Cardinal ANumeroDevoir, bool AFacultatif, bool AEstBonus) {
  return Setter(ANumeroDevoir, [&](TypeDevoir& d) {
    d.Facultatif = AFacultatif;
    d.Bonus = AEstBonus;
  });
}

TService::TResultat TService::ModifierVerrouillage(Cardinal ANumeroDevoir, bool AVerrouiller) {
  return Setter(ANumeroDevoir, [&](TypeDevoir& d) { d.Verrouille = AVerrouiller; });
}

TService::TResultat TService::ModifierVerrouillageTableau(const TNumeros& ATableauDevoirs, bool AVerrouiller,
                                                          TOption AOption) {
  return shared::ModifierTableau(Table(), ATableauDevoirs, AOption,
                                 [&](Cardinal n) { return ModifierVerrouillage(n, AVerrouiller); });
}

TService::TResultat TService::ModifierPeriode(Cardinal ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                                              Cardinal ANumeroPeriodeNotation) {
  if (Table().Get(ANumeroDevoir).Verrouille) return {};
  const TNumeros liens = BaseVlq(FBaseXiVlq).XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(ANumeroDevoir);
  if (liens.empty()) return {};
  auto service = mc::Acceder<mc::IServiceRelationDevoirService>(*FListeProxies);
  for (const Cardinal l : liens)
    core::IgnorerResultat(AEstPeriodeNotationPrincipale ? service->ModifierPeriodePrincipale(l, ANumeroPeriodeNotation)
                                                        : service->ModifierPeriodeSecondaire(l, ANumeroPeriodeNotation),
                          u"the link keeps its period");
  return {};
}

TService::TResultat TService::ModifierPeriodeTableau(const TNumeros& ATableauDevoirs, bool AEstPeriodeNotationPrincipale,
                                                     Cardinal ANumeroPeriodeNotation, TOption AOption) {
  return shared::ModifierTableau(Table(), ATableauDevoirs, AOption, [&](Cardinal n) {
    return ModifierPeriode(n, AEstPeriodeNotationPrincipale, ANumeroPeriodeNotation);
  });
}

TService::TResultat TService::ModifierFacultatifTableau(const TNumeros& ATableauDevoirs, bool AFacultatif,
                                                        bool AEstBonus, TOption AOption) {
  return shared::ModifierTableau(Table(), ATableauDevoirs, AOption,
                                 [&](Cardinal n) { return ModifierFaculatif(n, AFacultatif, AEstBonus); });
}

TService::TResultat TService::ModifierParametrage(Cardinal ANumeroDevoir, TDateTime ADateDevoir, Cardinal ACoefficient,
                                                  bool AVerrouille, bool AFacultatif, bool ABonus,
                                                  const String& ACommentaire, Cardinal ABareme, bool ARamenerSur20,
                                                  TDateTime ADatePublication, Cardinal /*ANombreServices*/,
                                                  const TNumeros& ATableauServices,
                                                  const TNumeros& ATableauPeriodesNotation1,
                                                  const TNumeros& ATableauPeriodesNotation2) {
  core::LeverSiErreur(ModifierDate(ANumeroDevoir, ADateDevoir));
  core::LeverSiErreur(ModifierVerrouillage(ANumeroDevoir, AVerrouille));
  core::LeverSiErreur(ModifierFaculatif(ANumeroDevoir, AFacultatif, ABonus));
  core::LeverSiErreur(ModifierCommentaire(ANumeroDevoir, ACommentaire));
  core::LeverSiErreur(ModifierBareme(ANumeroDevoir, ABareme));
  core::LeverSiErreur(ModifierRamenerSur20(ANumeroDevoir, ARamenerSur20));
  core::LeverSiErreur(ModifierCoefficient(ANumeroDevoir, ACoefficient));
  core::LeverSiErreur(ModifierDatePublication(ANumeroDevoir, ADatePublication));
  // The periods of the links already there, each position's pair; a missing
  // element counts as 0.
  auto& liens = *BaseVlq(FBaseXiVlq).XiRelationDevoirService();
  const auto element = [](const TNumeros& A, size_t I) { return I < A.size() ? A[I] : Cardinal{0}; };
  for (size_t i = 0; i < ATableauServices.size(); ++i) {
    const Cardinal l = liens.NumeroArticleDeDevoirEtService(ANumeroDevoir, ATableauServices[i]);
    if (l == 0) continue;
    using I = mc::IServiceRelationDevoirService;
    mc::EnveloppeBooleenne<I>(FListeProxies,
                              [&](I& s) { return s.ModifierPeriodePrincipale(l, element(ATableauPeriodesNotation1, i)); });
    mc::EnveloppeBooleenne<I>(FListeProxies,
                              [&](I& s) { return s.ModifierPeriodeSecondaire(l, element(ATableauPeriodesNotation2, i)); });
  }
  return CalculerMoyenneEtEcartType(ANumeroDevoir);
}

TService::TResultat TService::CalculerMoyenneEtEcartType(Cardinal ANumeroDevoir) {
  Table().Get(ANumeroDevoir);
  Cumuls().CalculerMoyenneEtEcartsDuDevoir(ANumeroDevoir);
  return {};
}

TService::TResultat TService::Supprimer(Cardinal ANumeroDevoir) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    Table().VerifierReference(ANumeroDevoir, false);
    shared::CascadeParArticle<mc::IServiceRelationDevoirService>(
        *FListeProxies, b.XiRelationDevoirService()->NumerosArticlesDeDevoirNumero(ANumeroDevoir), shared::kSupprimer);
    shared::CascadeParArticle<mc::IServiceNoteDEleve>(
        *FListeProxies, b.XiNoteDEleve()->NumerosArticlesDeDevoirNumero(ANumeroDevoir),
        [](mc::IServiceNoteDEleve& s, Cardinal n) { core::LeverSiErreur(s.Supprimer(n, false)); });
    Table().DetruireCS(ANumeroDevoir);
  });
  return {};
}

TService::TResultat TService::SupprimerTableau(const TNumeros& ATableauDevoirs, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableauDevoirs, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
