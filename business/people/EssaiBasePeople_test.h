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

extern const TDateTime kPremiere;
extern const TDateTime kDerniere;
extern const TDateTime kFinT1;
extern const TDateTime kFinT2;
extern const TDateTime kFinS1;

// Gives a product base the default week grid, its year and its six built-in
// periods.
void PreparerBase(TBaseXiVlq& ABase);

class TFixtureBase : public ::testing::Test {
 protected:
  TFixtureBase();
  ~TFixtureBase() override;
  void SetUp() override;
  void TearDown() override;
  Cardinal Periode(const String& ALibelle, bool AModifiable = true, TDateTime ADebut = 0, TDateTime AFin = 0);

  Cardinal Classe(const String& ANom);
  Cardinal Eleve(const String& ANom, const String& APrenom = u"");
  Cardinal Appartenance(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin);

  // A grade of the student on a new assignment of that date; the grade's row.
  Cardinal NoteDatee(Cardinal AEleve, TDateTime ADate, model::assessment::TypeNote ANote = 10,
                     Cardinal* ADevoir = nullptr);

  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
  Cardinal FServiceNotes = 0;
};

// --- Students and memberships: service doubles and a list holding several.

using business::assessment::essai::TypeReponse;

// A service double's answer: the change is carried out, as the database
// server would, only when the answer is a success.
[[nodiscard]] core::TRef<core::IResultat> RepondreEtAppliquer(TypeReponse AReponse, const std::function<void()>& AChangement);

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

// Carries out the date changes, deletions and removals on the local group
// membership table as the database server would, notes each call ("name
// number"), and answers as told.
class TServiceGroupesEssai : public core::TObjetInterfacable,
                             public virtual model::contracts::IServiceRelationGroupeEleve {
 public:
  explicit TServiceGroupesEssai(model::assessment::TXiRelationGroupeEleve* ATable);
  model::assessment::TXiRelationGroupeEleve* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

  [[nodiscard]] core::TRef<core::IResultat> Appliquer(const char* AOperation, Cardinal ANumero,
                                                      const std::function<void()>& AChangement);
  template <class F>
  [[nodiscard]] core::TRef<core::IResultat> Changer(const char* AOperation, Cardinal ANumero, F AChamp) {
    return Appliquer(AOperation, ANumero, [&] {
      auto r = Table->Get(ANumero);
      AChamp(r);
      Table->ModifierArticle(ANumero, r);
    });
  }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateDebut(Cardinal ANumero, TDateTime ADate) override;
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateFin(Cardinal ANumero, TDateTime ADate) override;
  [[nodiscard]] core::TRef<core::IResultat> Detruire(Cardinal ANumero) override;
  // Removes the student from the group over the period by cutting his rows.
  [[nodiscard]] core::TRef<core::IResultat> SupprimerEleveDuGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut,
                                                                   TDateTime AFin) override;
  [[nodiscard]] core::TRef<core::IResultat> SupprimerRelationGroupeEleve(Cardinal ANumero, TDateTime, TDateTime) override;
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationGroupeEleve&, Cardinal&) override;
  [[nodiscard]] core::TRef<core::IResultat> Creer(Cardinal, Cardinal, TDateTime, TDateTime, Cardinal&) override;
  [[nodiscard]] core::TRef<core::IResultat> AjouterEleveAuGroupe(Cardinal, Cardinal AGroupe, TDateTime, TDateTime) override;
  [[nodiscard]] core::TRef<core::IResultat> Modifier(Cardinal ANumero, const model::contracts::TypeRelationGroupeEleve&) override;
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateDebutTableau(const core::TCardinalDynArray&, TDateTime,
                                                                     objectdb::TypeOptionOperationTableau) override;
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateFinTableau(const core::TCardinalDynArray&, TDateTime,
                                                                   objectdb::TypeOptionOperationTableau) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

Cardinal Groupe(TBaseXiVlq& ABase, const String& ANom);

Cardinal AppartenanceGroupe(TBaseXiVlq& ABase, Cardinal AGroupe, Cardinal AEleve, TDateTime ADebut, TDateTime AFin);

// --- Guardians, their contact rows and their links with students.

// A contact row filled by ARemplir over the table's defaults.
template <class F>
Cardinal Coordonnees(TBaseXiVlq& ABase, F ARemplir) {
  return Ligne(ABase.XiCoordonnees(), ARemplir);
}

Cardinal Responsable(TBaseXiVlq& ABase, const String& ANom, const String& APrenoms, Cardinal ACivilite = 0,
                     Cardinal ACoordonnees = 0);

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
Cardinal LienResponsable(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal AResponsable, Cardinal ALegal = 1);

}  // namespace business::people::essai

// --- Coefficient sets of students and general coefficients.

namespace business::people::essai {

// Carries out on the local tables what the database server would, notes
// each call ("name number/value"), and answers as told.
class TServiceCoefficientsEssai : public core::TObjetInterfacable,
                                  public virtual model::contracts::IServiceRelationEleveJeuCoefficient,
                                  public virtual model::contracts::IServiceCoefficientGeneral {
 public:
  explicit TServiceCoefficientsEssai(TBaseXiVlq& ABase);
  TBaseXiVlq& Base;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

  [[nodiscard]] core::TRef<core::IResultat> Appliquer(const std::string& AAppel, const std::function<void()>& AChangement);

  // Students' sets.
  [[nodiscard]] core::TRef<core::IResultat> Creer(Cardinal AEleve, Cardinal AJeu, Cardinal APeriode, Cardinal& ACree) override;
  [[nodiscard]] core::TRef<core::IResultat> ModifierJeuCoefficientTableauEleves(const core::TCardinalDynArray& AEleves, Cardinal AJeu,
                                                                                Cardinal APeriode,
                                                                                objectdb::TypeOptionOperationTableau) override;
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationEleveJeuCoefficient&,
                                                           Cardinal&) override;
  [[nodiscard]] core::TRef<core::IResultat> Modifier(Cardinal ANumero,
                                                     const model::contracts::TypeRelationEleveJeuCoefficient&) override;
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                                             objectdb::TypeOptionOperationTableau) override;
  // Both contracts' deletions: a student's set (first) or a coefficient row.
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
  bool SupprimerCoefficients = false;

  // General coefficients.
  [[nodiscard]] core::TRef<core::IResultat> Creer(Cardinal AMatiere, Cardinal ASimulation, Cardinal AJeu, Cardinal AClasse,
                                                  Cardinal ACoefficient, Cardinal APeriode, Cardinal& ACree) override;
  [[nodiscard]] core::TRef<core::IResultat> ModifierValeurCoefficient(Cardinal ANumero, Cardinal ACoefficient) override;
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeCoefficientGeneral&, Cardinal&) override;
  [[nodiscard]] core::TRef<core::IResultat> Modifier(Cardinal, const model::contracts::TypeCoefficientGeneral&) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

}  // namespace business::people::essai
