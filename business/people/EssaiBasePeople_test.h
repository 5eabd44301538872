#pragma once
// The people layer's tests work on a whole product base registered at rank
// 0 and made current; its year runs from 1 September to 4 July, trimesters
// end on 1 December, 15 March and 4 July, semesters on 1 February and 4
// July. The six built-in periods are rows 1 to 6. Rows are local creations.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/CadreObjetsVlq.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/queries/EssaiVisu_test.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace business::people::essai {

using model::queries::essai::Ligne;
using model::params::TypePeriodeNotationOfficielle;
using model::shared::TypeGenrePeriodeNotation;

inline TDateTime D(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

inline const TDateTime kPremiere = D(2026, 9, 1);
inline const TDateTime kDerniere = D(2027, 7, 4);
inline const TDateTime kFinT1 = D(2026, 12, 1);
inline const TDateTime kFinT2 = D(2027, 3, 15);
inline const TDateTime kFinS1 = D(2027, 2, 1);

// Gives a product base the default week grid, its year and its six built-in
// periods.
inline void PreparerBase(TBaseXiVlq& ABase) {
  using PO = TypePeriodeNotationOfficielle;
  auto& grille = *ABase.ParametresGrille();
  grille.Initialiser();
  grille.InitialiserJoursOuvres(grille.JoursOuvres());
  auto& annee = *ABase.ParametresAnnee();
  annee.SetPremiereEtDerniereDate(kPremiere, kDerniere, true);
  const std::pair<PO, TDateTime> fins[] = {{PO::PremierTrimestre, kFinT1}, {PO::SecondTrimestre, kFinT2},
                                           {PO::TroisiemeTrimestre, kDerniere}, {PO::PremierSemestre, kFinS1},
                                           {PO::SecondSemestre, kDerniere}, {PO::PeriodeContinue, kDerniere}};
  for (const auto& [p, d] : fins) annee.SetDateFinPeriodeNotationOfficielle(p, d);
  auto* periodes = ABase.XiPeriodeNotation();
  for (const auto& std : model::assessment::kPeriodesStd) {
    const Cardinal n = Ligne(periodes, [&](model::assessment::TypePeriodeNotation& p) {
      p.Libelle = model::assessment::TypeChaineCourte20(core::Traduire(std.CleLibelle));
      p.InfosPeriodeNotation = std.Infos;
      p.Modifiable = false;
    });
    periodes->DeclarerPeriodeStd(n, std.Genre);
  }
}

class TFixtureBase : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    PreparerBase(*Base);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    AffecterRangBaseCourante(0);
  }
  void TearDown() override {
    model::queries::TContexteBaseCourante::Retirer(*Base);
    platform::ReinitialiserContexteProcessus();
    business::assessment::InstallerBaseVlq({});
  }
  Cardinal Periode(const String& ALibelle, bool AModifiable = true, TDateTime ADebut = 0, TDateTime AFin = 0) {
    return Ligne(Base->XiPeriodeNotation(), [&](model::assessment::TypePeriodeNotation& p) {
      p.Libelle = model::assessment::TypeChaineCourte20(ALibelle);
      p.Modifiable = AModifiable;
      p.DateDebut = ADebut;
      p.DateFin = AFin;
    });
  }

  Cardinal Classe(const String& ANom) {
    return Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) { c.Nom = decltype(c.Nom)(ANom); });
  }
  Cardinal Eleve(const String& ANom, const String& APrenom = u"") {
    return Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& r) {
      r.Nom = ANom;
      r.Prenom = APrenom;
    });
  }
  Cardinal Appartenance(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    return Ligne(Base->XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
      r.NumeroClasse = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }

  // A grade of the student on a new assignment of that date; the grade's row.
  Cardinal NoteDatee(Cardinal AEleve, TDateTime ADate, model::assessment::TypeNote ANote = 10,
                     Cardinal* ADevoir = nullptr) {
    if (!FServiceNotes) FServiceNotes = Ligne(Base->XiService(), [](model::assessment::TypeService&) {});
    const Cardinal d = Ligne(Base->XiDevoir(), [&](model::assessment::TypeDevoir& x) {
      x.NumeroService = FServiceNotes;
      x.DateDevoir = ADate;
    });
    if (ADevoir) *ADevoir = d;
    return Ligne(Base->XiNoteDEleve(), [&](model::assessment::TypeNoteDEleve& x) {
      x.NumeroDevoir = d;
      x.NumeroEleve = AEleve;
      x.Note = ANote;
    });
  }

  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
  Cardinal FServiceNotes = 0;
};

// --- Students and memberships: service doubles and a list holding several.

using business::assessment::essai::TypeReponse;

// A service double's answer: the change is carried out, as the database
// server would, only when the answer is a success.
inline core::TRef<core::IResultat> RepondreEtAppliquer(TypeReponse AReponse, const std::function<void()>& AChangement) {
  if (AReponse == TypeReponse::Nil || AReponse == TypeReponse::Succes) AChangement();
  return business::assessment::essai::Repondre(AReponse);
}

// Several services under their contracts' GUIDs, for a base's proxy list.
class TProxiesEssai {
 public:
  template <class I>
  void Ajouter(core::IInterface* AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, proxy);
  }
  objectdb::TListeProxiesServicesInvocables Liste;
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Carries out the date changes, deletions and removals on the local group
// membership table as the database server would, notes each call ("name
// number"), and answers as told.
class TServiceGroupesEssai : public core::TObjetInterfacable,
                             public virtual model::contracts::IServiceRelationGroupeEleve {
 public:
  explicit TServiceGroupesEssai(model::assessment::TXiRelationGroupeEleve* ATable)
      : core::TObjetInterfacable(true), Table(ATable) {}
  model::assessment::TXiRelationGroupeEleve* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

  core::TRef<core::IResultat> Appliquer(const char* AOperation, Cardinal ANumero, const std::function<void()>& AChangement) {
    Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
    return RepondreEtAppliquer(Reponse, AChangement);
  }
  template <class F>
  core::TRef<core::IResultat> Changer(const char* AOperation, Cardinal ANumero, F AChamp) {
    return Appliquer(AOperation, ANumero, [&] {
      auto r = Table->Get(ANumero);
      AChamp(r);
      Table->ModifierArticle(ANumero, r);
    });
  }
  core::TRef<core::IResultat> ModifierDateDebut(Cardinal ANumero, TDateTime ADate) override {
    return Changer("ModifierDateDebut", ANumero, [&](auto& r) { r.DateDebut = ADate; });
  }
  core::TRef<core::IResultat> ModifierDateFin(Cardinal ANumero, TDateTime ADate) override {
    return Changer("ModifierDateFin", ANumero, [&](auto& r) { r.DateFin = ADate; });
  }
  core::TRef<core::IResultat> Detruire(Cardinal ANumero) override {
    return Appliquer("Detruire", ANumero, [&] { Table->DetruireArticle(ANumero); });
  }
  // Removes the student from the group over the period by cutting his rows.
  core::TRef<core::IResultat> SupprimerEleveDuGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut,
                                                     TDateTime AFin) override {
    return Appliquer("SupprimerEleveDuGroupe", AGroupe, [&] {
      for (Cardinal n : Table->NumerosArticlesDEleveNumero(AEleve)) {
        auto r = Table->Get(n);
        if (r.NumeroGroupe != AGroupe || r.DateDebut > AFin || r.DateFin < ADebut) continue;
        if (r.DateDebut >= ADebut && r.DateFin <= AFin) {
          Table->DetruireArticle(n);
        } else if (r.DateDebut < ADebut) {
          r.DateFin = ADebut - 1;
          Table->ModifierArticle(n, r);
        } else {
          r.DateDebut = AFin + 1;
          Table->ModifierArticle(n, r);
        }
      }
    });
  }
  core::TRef<core::IResultat> SupprimerRelationGroupeEleve(Cardinal ANumero, TDateTime, TDateTime) override {
    return Appliquer("SupprimerRelationGroupeEleve", ANumero, [] {});
  }
  core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationGroupeEleve&, Cardinal&) override {
    return Appliquer("CreerSurModele", 0, [] {});
  }
  core::TRef<core::IResultat> Creer(Cardinal, Cardinal, TDateTime, TDateTime, Cardinal&) override {
    return Appliquer("Creer", 0, [] {});
  }
  core::TRef<core::IResultat> AjouterEleveAuGroupe(Cardinal, Cardinal AGroupe, TDateTime, TDateTime) override {
    return Appliquer("AjouterEleveAuGroupe", AGroupe, [] {});
  }
  core::TRef<core::IResultat> Modifier(Cardinal ANumero, const model::contracts::TypeRelationGroupeEleve&) override {
    return Appliquer("Modifier", ANumero, [] {});
  }
  core::TRef<core::IResultat> ModifierDateDebutTableau(const core::TCardinalDynArray&, TDateTime,
                                                       objectdb::TypeOptionOperationTableau) override {
    return Appliquer("ModifierDateDebutTableau", 0, [] {});
  }
  core::TRef<core::IResultat> ModifierDateFinTableau(const core::TCardinalDynArray&, TDateTime,
                                                     objectdb::TypeOptionOperationTableau) override {
    return Appliquer("ModifierDateFinTableau", 0, [] {});
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceRelationGroupeEleve>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

inline Cardinal Groupe(TBaseXiVlq& ABase, const String& ANom) {
  return Ligne(ABase.XiGroupe(), [&](model::assessment::TypeGroupe& g) { g.Nom = decltype(g.Nom)(ANom); });
}

inline Cardinal AppartenanceGroupe(TBaseXiVlq& ABase, Cardinal AGroupe, Cardinal AEleve, TDateTime ADebut,
                                   TDateTime AFin) {
  return Ligne(ABase.XiRelationGroupeEleve(), [&](model::assessment::TypeRelationGroupeEleve& r) {
    r.NumeroGroupe = AGroupe;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
  });
}

// --- Guardians, their contact rows and their links with students.

// A contact row filled by ARemplir over the table's defaults.
template <class F>
Cardinal Coordonnees(TBaseXiVlq& ABase, F ARemplir) {
  return Ligne(ABase.XiCoordonnees(), ARemplir);
}

inline Cardinal Responsable(TBaseXiVlq& ABase, const String& ANom, const String& APrenoms, Cardinal ACivilite = 0,
                            Cardinal ACoordonnees = 0) {
  return Ligne(ABase.XiResponsable(), [&](model::shared::TypeResponsable& r) {
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroCivilite = ACivilite;
    r.NumeroCoordonnees = ACoordonnees;
    r.EstExtrait = false;
  });
}

// A link of rank ALegal (1, 2; 0 for a mere contact), the flags set by ARemplir.
template <class F>
Cardinal LienResponsable(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal AResponsable, Cardinal ALegal, F ARemplir) {
  return Ligne(ABase.XiRelationEleveResponsable(), [&](model::assessment::TypeRelationEleveResponsable& r) {
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ALegal;
    ARemplir(r);
  });
}
inline Cardinal LienResponsable(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal AResponsable, Cardinal ALegal = 1) {
  return LienResponsable(ABase, AEleve, AResponsable, ALegal, [](auto&) {});
}

}  // namespace business::people::essai

// --- Coefficient sets of students and general coefficients.

namespace business::people::essai {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Carries out on the local tables what the database server would, notes
// each call ("name number/value"), and answers as told.
class TServiceCoefficientsEssai : public core::TObjetInterfacable,
                                  public virtual model::contracts::IServiceRelationEleveJeuCoefficient,
                                  public virtual model::contracts::IServiceCoefficientGeneral {
 public:
  explicit TServiceCoefficientsEssai(TBaseXiVlq& ABase) : core::TObjetInterfacable(true), Base(ABase) {}
  TBaseXiVlq& Base;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

  core::TRef<core::IResultat> Appliquer(const std::string& AAppel, const std::function<void()>& AChangement) {
    Appels.push_back(AAppel);
    return RepondreEtAppliquer(Reponse, AChangement);
  }

  // Students' sets.
  core::TRef<core::IResultat> Creer(Cardinal AEleve, Cardinal AJeu, Cardinal APeriode, Cardinal& ACree) override {
    return Appliquer("Creer " + std::to_string(AJeu), [&] {
      ACree = Ligne(Base.XiRelationEleveJeuCoefficient(), [&](model::assessment::TypeRelationEleveJeuCoefficient& r) {
        r.NumeroEleve = AEleve;
        r.NumeroJeuCoefficient = AJeu;
        r.NumeroPeriodeNotation = APeriode;
      });
    });
  }
  core::TRef<core::IResultat> ModifierJeuCoefficientTableauEleves(const core::TCardinalDynArray& AEleves, Cardinal AJeu,
                                                                  Cardinal APeriode,
                                                                  objectdb::TypeOptionOperationTableau) override {
    return Appliquer("ModifierJeuCoefficientTableauEleves " + std::to_string(AJeu), [&] {
      auto* t = Base.XiRelationEleveJeuCoefficient();
      for (Cardinal e : AEleves) {
        const Cardinal n = t->NumeroArticleDEleveEtPeriodeNotation(e, APeriode);
        auto r = t->Get(n);
        r.NumeroJeuCoefficient = AJeu;
        t->ModifierArticle(n, r);
      }
    });
  }
  core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationEleveJeuCoefficient&,
                                             Cardinal&) override {
    return Appliquer("CreerSurModele", [] {});
  }
  core::TRef<core::IResultat> Modifier(Cardinal ANumero,
                                       const model::contracts::TypeRelationEleveJeuCoefficient&) override {
    return Appliquer("Modifier", [] {});
  }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                               objectdb::TypeOptionOperationTableau) override {
    return Appliquer("SupprimerTableau", [] {});
  }
  // Both contracts' deletions: a student's set (first) or a coefficient row.
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    return Appliquer("Supprimer " + std::to_string(ANumero), [&] {
      if (SupprimerCoefficients) Base.XiCoefficientGeneral()->DetruireArticle(ANumero);
      else Base.XiRelationEleveJeuCoefficient()->DetruireArticle(ANumero);
    });
  }
  bool SupprimerCoefficients = false;

  // General coefficients.
  core::TRef<core::IResultat> Creer(Cardinal AMatiere, Cardinal ASimulation, Cardinal AJeu, Cardinal AClasse,
                                    Cardinal ACoefficient, Cardinal APeriode, Cardinal& ACree) override {
    return Appliquer("Creer " + std::to_string(ACoefficient), [&] {
      ACree = Ligne(Base.XiCoefficientGeneral(), [&](model::assessment::TypeCoefficientGeneral& r) {
        r.NumeroMatiere = AMatiere;
        r.NumeroSimulation = ASimulation;
        r.NumeroJeuCoefficient = AJeu;
        r.NumeroClasse = AClasse;
        r.Coefficient = static_cast<uint16_t>(ACoefficient);
        r.NumeroPeriodeNotation = APeriode;
      });
    });
  }
  core::TRef<core::IResultat> ModifierValeurCoefficient(Cardinal ANumero, Cardinal ACoefficient) override {
    return Appliquer("ModifierValeurCoefficient " + std::to_string(ACoefficient), [&] {
      auto r = Base.XiCoefficientGeneral()->Get(ANumero);
      r.Coefficient = static_cast<uint16_t>(ACoefficient);
      Base.XiCoefficientGeneral()->ModifierArticle(ANumero, r);
    });
  }
  core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeCoefficientGeneral&, Cardinal&) override {
    return Appliquer("CreerSurModele", [] {});
  }
  core::TRef<core::IResultat> Modifier(Cardinal, const model::contracts::TypeCoefficientGeneral&) override {
    return Appliquer("Modifier", [] {});
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceRelationEleveJeuCoefficient>(this, AIID, AObjet) ||
           Offrir<model::contracts::IServiceCoefficientGeneral>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

}  // namespace business::people::essai
