#include "services/product/ImplServiceVlq_LiensStructureClasse.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;

namespace {

// The deletion of a link row that must exist, and its array form.
template <class T>
[[nodiscard]] TRef<core::IResultat> SupprimerLien(T& ATable, Cardinal ANumero) {
  DetruireVerifie(ATable, ANumero);
  return {};
}
template <class T>
[[nodiscard]] TRef<core::IResultat> SupprimerLiens(T& ATable, const TNumerosLien& ATableau, TOptionLien AOption) {
  return shared::SupprimerTableau(ATable, ATableau, AOption, [&](Cardinal n) { return SupprimerLien(ATable, n); });
}
// Each (table, number) pair checked, zero refused.
void VerifierReferences(std::initializer_list<std::pair<objectdb::TXiClientServeur_*, Cardinal>> AReferences) {
  for (const auto& [table, numero] : AReferences) table->VerifierReference(numero, false);
}

}  // namespace

// --- class and programme

TRef<core::IResultat> TServiceRelationClasseMEF::CreerSurModele(const mc::TypeRelationClasseMEF& A, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationClasseMEF(), LigneDe<as::TypeRelationClasseMEF>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationClasseMEF::Creer(Cardinal ANumeroClasse, Cardinal ANumeroMEF, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  VerifierReferences({{b.XiClasse(), ANumeroClasse}, {b.XiMEF(), ANumeroMEF}});
  ANumeroCree = shared::CreerArticle(*b.XiRelationClasseMEF(), [&](as::TypeRelationClasseMEF& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroMEF = ANumeroMEF;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationClasseMEF::Supprimer(Cardinal ANumero) {
  return SupprimerLien(*BaseVlq(FBaseXiVlq).XiRelationClasseMEF(), ANumero);
}

TRef<core::IResultat> TServiceRelationClasseMEF::SupprimerTableau(const TNumerosLien& ATableau, TOptionLien AOption) {
  return SupprimerLiens(*BaseVlq(FBaseXiVlq).XiRelationClasseMEF(), ATableau, AOption);
}

// --- class and simulation

TRef<core::IResultat> TServiceRelationClasseSimulation::CreerSurModele(const mc::TypeRelationClasseSimulation& A,
                                                                       Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationClasseSimulation(),
                                       LigneDe<as::TypeRelationClasseSimulation>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationClasseSimulation::Creer(Cardinal ANumeroClasse, Cardinal ANumeroSimulation,
                                                              Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiClasse()->VerifierReference(ANumeroClasse, true);
  b.XiSimulation()->VerifierReference(ANumeroSimulation, false);
  ANumeroCree = shared::CreerArticle(*b.XiRelationClasseSimulation(), [&](as::TypeRelationClasseSimulation& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroSimulation = ANumeroSimulation;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationClasseSimulation::Supprimer(Cardinal ANumero) {
  return SupprimerLien(*BaseVlq(FBaseXiVlq).XiRelationClasseSimulation(), ANumero);
}

// --- subject and programme

TRef<core::IResultat> TServiceRelationMatiereMEF::CreerSurModele(const mc::TypeRelationMatiereMEF& A,
                                                                 Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationMatiereMEF(), LigneDe<as::TypeRelationMatiereMEF>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationMatiereMEF::Creer(Cardinal ANumeroMatiere, Cardinal ANumeroMEF,
                                                        mc::TypeModaliteDElection AModalite, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  VerifierReferences({{b.XiMatiere(), ANumeroMatiere}, {b.XiMEF(), ANumeroMEF}});
  ANumeroCree = shared::CreerArticle(*b.XiRelationMatiereMEF(), [&](as::TypeRelationMatiereMEF& r) {
    r.NumeroMatiere = ANumeroMatiere;
    r.NumeroMEF = ANumeroMEF;
    r.ModaliteDElection = shared::Enumere<as::TypeModaliteDElection>(AModalite);
  });
  return {};
}

TRef<core::IResultat> TServiceRelationMatiereMEF::Supprimer(Cardinal ANumero) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiRelationMatiereMEF()->VerifierReference(ANumero, false);
  shared::EnTransaction(*this, [&] {
    shared::CascadeParArticle<mc::IServiceService>(
        *FListeProxies, b.XiService()->NumerosArticlesDeRelationMatiereMEFNumero(ANumero), [&](auto& s, Cardinal n) {
          as::TypeService service = b.XiService()->Get(n);
          service.NumeroRelationMatiereMEF = 0;
          core::LeverSiErreur(s.Modifier(n, shared::ContratDe<mc::TypeService>(service)));
        });
    b.XiRelationMatiereMEF()->DetruireCS(ANumero);
  });
  return {};
}

// --- level and meta-subject

TRef<core::IResultat> TServiceRelationNiveauMetaMatiere::CreerSurModele(const mc::TypeRelationNiveauMetaMatiere& A,
                                                                        Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationNiveauMetaMatiere(),
                                       LigneDe<as::TypeRelationNiveauMetaMatiere>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationNiveauMetaMatiere::AffecterNiveauALaMetaMatiere(Cardinal ANumeroNiveau,
                                                                                      Cardinal ANumeroMetaMatiere,
                                                                                      Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  VerifierReferences({{b.XiNiveau(), ANumeroNiveau}, {b.XiMetaMatiere(), ANumeroMetaMatiere}});
  ANumeroCree = shared::CreerArticle(*b.XiRelationNiveauMetaMatiere(), [&](as::TypeRelationNiveauMetaMatiere& r) {
    r.NumeroNiveau = ANumeroNiveau;
    r.NumeroMetaMatiere = ANumeroMetaMatiere;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationNiveauMetaMatiere::Supprimer(Cardinal ANumero) {
  return SupprimerLien(*BaseVlq(FBaseXiVlq).XiRelationNiveauMetaMatiere(), ANumero);
}

// --- teacher and meta-subject per level

TRef<core::IResultat> TServiceRelationProfMetaMatiere::CreerSurModele(const mc::TypeRelationProfMetaMatiere& A,
                                                                      Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationProfMetaMatiere(),
                                       LigneDe<as::TypeRelationProfMetaMatiere>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationProfMetaMatiere::Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere,
                                                             Cardinal ANumeroNiveau, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    VerifierReferences(
        {{b.XiProfesseur(), ANumeroProfesseur}, {b.XiMetaMatiere(), ANumeroMetaMatiere}, {b.XiNiveau(), ANumeroNiveau}});
    ANumeroCree = shared::CreerArticle(*b.XiRelationProfMetaMatiere(), [&](as::TypeRelationProfMetaMatiere& r) {
      r.NumeroProfesseur = ANumeroProfesseur;
      r.NumeroMetaMatiere = ANumeroMetaMatiere;
      r.NumeroNiveau = ANumeroNiveau;
    });
  });
  return {};
}

TRef<core::IResultat> TServiceRelationProfMetaMatiere::Modifier(Cardinal ANumero, const mc::TypeRelationProfMetaMatiere& A) {
  shared::ModifierEnregistrement(*BaseVlq(FBaseXiVlq).XiRelationProfMetaMatiere(), ANumero,
                                 LigneDe<as::TypeRelationProfMetaMatiere>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationProfMetaMatiere::Supprimer(Cardinal ANumero) {
  return SupprimerLien(*BaseVlq(FBaseXiVlq).XiRelationProfMetaMatiere(), ANumero);
}

TRef<core::IResultat> TServiceRelationProfMetaMatiere::SupprimerTableau(const TNumerosLien& ATableau,
                                                                        TOptionLien AOption) {
  return SupprimerLiens(*BaseVlq(FBaseXiVlq).XiRelationProfMetaMatiere(), ATableau, AOption);
}

// --- inspector and discipline

TRef<core::IResultat> TServiceRelationInspecteurDiscipline::Creer(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline,
                                                                  Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(*BaseVlq(FBaseXiVlq).XiRelationInspecteurDiscipline(),
                                     [&](as::TypeRelationInspecteurDiscipline& r) {
                                       r.NumeroInspecteur = ANumeroInspecteur;
                                       r.NumeroDiscipline = ANumeroDiscipline;
                                     });
  return {};
}

TRef<core::IResultat> TServiceRelationInspecteurDiscipline::CreerTableau(Cardinal ANumeroInspecteur,
                                                                         const TNumerosLien& ATableauDisciplines,
                                                                         TOptionLien AOption) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiInspecteurPedagogique()->VerifierReference(ANumeroInspecteur, false);
  return shared::OperationTableau(shared::TypeResultatTableau::Creation, b.XiDiscipline(), ATableauDisciplines, AOption,
                                  [&](Cardinal d) {
                                    Cardinal cree = 0;
                                    return Creer(ANumeroInspecteur, d, cree);
                                  });
}

TRef<core::IResultat> TServiceRelationInspecteurDiscipline::Supprimer(Cardinal ANumero) {
  auto& t = *BaseVlq(FBaseXiVlq).XiRelationInspecteurDiscipline();
  VerifierSupprimable(t, ANumero);
  t.DetruireCS(ANumero);
  return {};
}

TRef<core::IResultat> TServiceRelationInspecteurDiscipline::SupprimerTableau(const TNumerosLien& ATableau,
                                                                             TOptionLien AOption) {
  return shared::SupprimerTableau(*BaseVlq(FBaseXiVlq).XiRelationInspecteurDiscipline(), ATableau, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

// --- receiving school and first language

TRef<core::IResultat> TServiceRelationEtablissementLV1::CreerSurModele(const mc::TypeRelationEtablissementLV1& A,
                                                                       Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationEtablissementLV1(),
                                       LigneDe<as::TypeRelationEtablissementLV1>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationEtablissementLV1::Creer(Cardinal ANumeroEtablissement, Cardinal ANumeroLV1,
                                                              Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  VerifierReferences({{b.XiEtablissement(), ANumeroEtablissement}, {b.XiLV1(), ANumeroLV1}});
  ANumeroCree = shared::CreerArticle(*b.XiRelationEtablissementLV1(), [&](as::TypeRelationEtablissementLV1& r) {
    r.NumeroEtablissement = ANumeroEtablissement;
    r.NumeroLV1 = ANumeroLV1;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationEtablissementLV1::Supprimer(Cardinal ANumero) {
  return SupprimerLien(*BaseVlq(FBaseXiVlq).XiRelationEtablissementLV1(), ANumero);
}

TRef<core::IResultat> TServiceRelationEtablissementLV1::SupprimerTableau(const TNumerosLien& ATableau,
                                                                         TOptionLien AOption) {
  return SupprimerLiens(*BaseVlq(FBaseXiVlq).XiRelationEtablissementLV1(), ATableau, AOption);
}

// --- exam and meta-subject

TRef<core::IResultat> TServiceRelationExamenScolaireMetaMatiere::CreerSurModele(
    const mc::TypeRelationExamenScolaireMetaMatiere& A, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(*BaseVlq(FBaseXiVlq).XiRelationExamenScolaireMetaMatiere(),
                                       LigneDe<as::TypeRelationExamenScolaireMetaMatiere>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationExamenScolaireMetaMatiere::AjouterMetaMatiereALExamenScolaire(
    Cardinal ANumeroMetaMatiere, Cardinal ANumeroExamenScolaire, Cardinal AOrdre, const String& ACodeEpreuve,
    Cardinal ACoefficient, bool ANonCalculee, bool AFacultatif, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  auto& t = *b.XiRelationExamenScolaireMetaMatiere();
  VerifierReferences({{b.XiMetaMatiere(), ANumeroMetaMatiere}, {b.XiExamenScolaire(), ANumeroExamenScolaire}});
  const auto remplir = [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
    r.NumeroMetaMatiere = ANumeroMetaMatiere;
    r.NumeroExamenScolaire = ANumeroExamenScolaire;
    r.Ordre = AOrdre;
    r.CodeEpreuve = ACodeEpreuve;
    r.Coefficient = static_cast<core::Word>(ACoefficient);
    r.NonCalculee = ANonCalculee;
    r.Facultatif = AFacultatif;
  };
  const Cardinal existant = t.NumeroArticleDExamenScolaireEtMetaMatiere(ANumeroExamenScolaire, ANumeroMetaMatiere);
  if (existant == 0) {
    ANumeroCree = shared::CreerArticle(t, remplir);
    return {};
  }
  ANumeroCree = existant;
  const as::TypeRelationExamenScolaireMetaMatiere stocke = t.Get(existant);
  as::TypeRelationExamenScolaireMetaMatiere nouveau = stocke;
  remplir(nouveau);
  if (nouveau.Ordre != stocke.Ordre || String(nouveau.CodeEpreuve) != String(stocke.CodeEpreuve) ||
      nouveau.Coefficient != stocke.Coefficient || nouveau.NonCalculee != stocke.NonCalculee ||
      nouveau.Facultatif != stocke.Facultatif)
    t.ModifierCS(existant, nouveau);
  return {};
}

TRef<core::IResultat> TServiceRelationExamenScolaireMetaMatiere::Modifier(
    Cardinal ANumero, const mc::TypeRelationExamenScolaireMetaMatiere& A) {
  auto& t = *BaseVlq(FBaseXiVlq).XiRelationExamenScolaireMetaMatiere();
  VerifierModifiable(t, ANumero);
  shared::ModifierEnregistrement(t, ANumero, LigneDe<as::TypeRelationExamenScolaireMetaMatiere>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationExamenScolaireMetaMatiere::Supprimer(Cardinal ANumero) {
  return SupprimerLien(*BaseVlq(FBaseXiVlq).XiRelationExamenScolaireMetaMatiere(), ANumero);
}

}  // namespace services::product
