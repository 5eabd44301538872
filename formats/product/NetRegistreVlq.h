#pragma once
// The product tables in their registration order (the in-memory base's
// creation order, each table after those it refers to), and the few steps
// and memory-only fields that tables of that list declare.
//
// The list is given as three X-macros so that the tables' stored formats
// are instantiated in three files that compile in parallel; each entry is
// (namespace of the in-memory table, table name), which also names the
// in-memory table's header (NetRegistreVlq_Tranche.h).
#include <typeindex>
#include <vector>

#include "formats/product/NetTableVlq.h"
#include "formats/shared/NetXiQdr.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Nature.h"

namespace formats::product {

namespace as = model::assessment;
namespace sl = model::schoollife;

#define QUORVEL_TABLES_VLQ_1(X) \
  X(as, Famille) \
  X(as, SousFamille) \
  X(as, Filiere) \
  X(as, Bulletin) \
  X(as, MaquetteReleve) \
  X(as, Mention) \
  X(as, Classe) \
  X(as, Groupe) \
  X(as, SousMatiere) \
  X(as, RelationNiveauMetaMatiere) \
  X(as, RelationExamenScolaireMetaMatiere) \
  X(as, RelationProfMetaMatiere) \
  X(as, RelationClasseMEF) \
  X(as, RelationMatiereMEF) \
  X(sl, Lieu) \
  X(sl, Entreprise) \
  X(sl, MaitreDeStage) \
  X(as, PeriodeNotation) \
  X(as, JeuCoefficient) \
  X(as, Eleve) \
  X(as, RelationEleveResponsable) \
  X(as, RelationEleveJeuCoefficient) \
  X(as, TelephoneEleve) \
  X(as, RelationFamille) \
  X(as, RelationMatiereEleve) \
  X(as, RelationMetaMatiereEleve) \
  X(as, RelationClasseEleve) \
  X(as, Service) \
  X(as, RelationPeriodeNotationService) \
  X(as, RelationEleveService) \
  X(as, Devoir) \
  X(as, RelationDevoirService) \
  X(as, RelationGroupeClasse) \
  X(as, RelationGroupeEleve) \
  X(as, NoteDEleve) \
  X(as, Appreciation) \
  X(as, AppreciationAnnuelle) \
  X(as, Simulation) \
  X(as, CoefficientGeneral) \
  X(as, RelationClasseSimulation) \
  X(as, JourFerie) \
  X(sl, SequenceAbsence) \
  X(sl, MotifAbsenceEleve) \
  X(sl, AbsenceEleve)

#define QUORVEL_TABLES_VLQ_2(X) \
  X(sl, AbsenceInternat) \
  X(as, RelationPeriodeNotationClasse) \
  X(sl, MotifRetard) \
  X(sl, AbsenceFormatGEP) \
  X(sl, Retard) \
  X(as, Cours) \
  X(as, RelationCoursRessource) \
  X(as, RelationCoursSubstitut) \
  X(as, RelationCoursEtiquette) \
  X(sl, AbsenceRepas) \
  X(as, Correspondance) \
  X(sl, Nature) \
  X(sl, RelationOrientationNiveau) \
  X(sl, SecteurDActivite) \
  X(sl, Specialite) \
  X(sl, CommentaireOrientation) \
  X(sl, OrientationEleve) \
  X(as, RelationEtablissementLV1) \
  X(sl, RelationOrientationEtablissement) \
  X(sl, RelationSpecialiteEtablissement) \
  X(sl, RelationSpecialiteOption) \
  X(sl, RelationOptionEtablissement) \
  X(sl, ModeleOrientation) \
  X(as, BasesProfesseurs) \
  X(as, Historique) \
  X(as, RelationInspecteurDiscipline) \
  X(sl, Media) \
  X(sl, SuiviAbsenceRetard) \
  X(as, CorrespondanceMetaMatiere) \
  X(as, FamilleGenerique) \
  X(as, AppreciationGenerique) \
  X(as, InformationBase) \
  X(sl, Dispense) \
  X(sl, InternetCategorie) \
  X(sl, InternetInfosDiverses) \
  X(sl, InternetReponseQuest) \
  X(sl, DocJointEtablissement) \
  X(sl, InternetRelationActualiteDocJointEtablissement) \
  X(sl, InternetRelationEvenementDocJointEtablissement) \
  X(sl, InternetRelationActualitePublic) \
  X(sl, InternetRelationClasseInfosDiverses) \
  X(sl, InternetRelationGroupeInfosDiverses) \
  X(sl, StatsUtilisateurInternet) \
  X(sl, Dossier)

#define QUORVEL_TABLES_VLQ_3(X) \
  X(sl, Communication) \
  X(sl, NaturePunition) \
  X(sl, Punition) \
  X(sl, ReportPunition) \
  X(sl, ProgrammationPunition) \
  X(sl, NatureSanction) \
  X(sl, Sanction) \
  X(sl, ElementDossier) \
  X(sl, InternetRelationEvenementPublic) \
  X(sl, PublicationSurInternet) \
  X(sl, CategorieCahierDeTexte) \
  X(sl, CahierDeTexte) \
  X(sl, ModeleTravailAFaire) \
  X(sl, TravailAFaire) \
  X(sl, RelationTravailAFaireEleve) \
  X(sl, DocumentJoint) \
  X(sl, RelationDocumentJointTAF) \
  X(sl, MotifAbsenceRessource) \
  X(sl, AbsenceRessource) \
  X(as, AnnulationCours) \
  X(as, RelationNiveauPeriodeNotation) \
  X(sl, SymptomeMedical) \
  X(sl, PassageInfirmerie) \
  X(as, RelationPeriodeNotationEleve) \
  X(sl, TypeDeStage) \
  X(sl, SessionDeStage) \
  X(sl, RelationSessionDeStageClasse) \
  X(sl, OffreDeStage) \
  X(sl, Stage) \
  X(sl, RelationStageMaitreDeStage) \
  X(sl, RelationStageProfesseur) \
  X(sl, SuiviStage) \
  X(as, CorrespondanceENT) \
  X(as, RelationClassePilierDeCompetence) \
  X(as, RelationElevePilierDeCompetence) \
  X(as, InfosBrevetEleve) \
  X(as, RelationEleveElementPilier) \
  X(as, RelationEleveCompetence) \
  X(as, Evaluation) \
  X(as, RelationEvaluationSousItem) \
  X(as, RelationEvaluationEleve) \
  X(as, RelationEleveSousItem)

inline constexpr Integer kNombreTablesVlq = 130;

// One product table: its position (1 to 130), its name ("Eleve"), its
// stored-format class, the class of its in-memory table, its stored record
// and its row.
struct TTableRegistreVlq {
  Integer Position;
  const char16_t* Nom;
  formats::shared::TypeClasseNetXi (*Classe)();
  std::type_index (*ClasseTableXi)();
  const core::TDescriptionType& (*Enregistrement)();
  const core::TDescriptionType& (*Article)();  // the in-memory row
};

// Each table's stored format is a class of its own, named "TNet" and the
// table's name (the base records that name with the table), declared by
// the file that instantiates it.
#define QUORVEL_DECLARER_TABLE_VLQ(Espace, Nom)                     \
  struct TDeclNet##Nom {                                            \
    using Xi = Espace::TXi##Nom;                                    \
  };                                                                \
  class TNet##Nom final : public TNetTableVlq<TDeclNet##Nom> {      \
    QUORVEL_CLASSE(TNet##Nom, TNetTableVlqBase)                     \
                                                                    \
   public:                                                          \
    using TNetTableVlq::TNetTableVlq;                               \
  };
#define QUORVEL_ENTREE_TABLE_VLQ(Espace, Nom) EntreeRegistreVlq<TNet##Nom>(u"" #Nom),

// The 130 tables in order.
const std::vector<TTableRegistreVlq>& RegistreTablesVlq();
template <class C>
TTableRegistreVlq EntreeRegistreVlq(const char16_t* ANom) {
  return {0, ANom, &formats::shared::ClasseNetXi<C>, +[] { return std::type_index(typeid(typename C::Xi)); },
          &DescriptionStockeeVlq<typename C::Row>, &core::DescriptionDe<typename C::Row>};
}

// The stored name of a table: its name in capitals.
String NomStockeVlq(const TTableRegistreVlq& ATable);
// The tables of each part of the list, positions not yet given.
std::vector<TTableRegistreVlq> TablesVlqTranche1();
std::vector<TTableRegistreVlq> TablesVlqTranche2();
std::vector<TTableRegistreVlq> TablesVlqTranche3();

}  // namespace formats::product

// ---- memory-only fields ----

// The extraction flags say which rows came from the server's extraction:
// set in memory, never stored. The kinds of move keep their order in memory.
QUORVEL_CHAMPS_MEMOIRE_VLQ(model::assessment::TypeClasse, &model::assessment::TypeClasse::EstExtrait);
QUORVEL_CHAMPS_MEMOIRE_VLQ(model::assessment::TypeGroupe, &model::assessment::TypeGroupe::EstExtrait);
QUORVEL_CHAMPS_MEMOIRE_VLQ(model::assessment::TypeEleve, &model::assessment::TypeEleve::EstExtrait);
QUORVEL_CHAMPS_MEMOIRE_VLQ(model::schoollife::TypeEntreprise, &model::schoollife::TypeEntreprise::EStExtrait);
QUORVEL_CHAMPS_MEMOIRE_VLQ(model::schoollife::TypeMaitreDeStage, &model::schoollife::TypeMaitreDeStage::EstExtrait);
QUORVEL_CHAMPS_MEMOIRE_VLQ(model::schoollife::TypeNature, &model::schoollife::TypeNature::Ordre);

// ---- steps of their own ----

namespace formats::product {

// A company or a tutor read from a creation came from the server.
template <class Row, bool Row::*AExtrait>
struct TEtapesExtraitSiCree : TEtapesTableVlq<void> {
  static void ApresLecture(Row& AArticle, TypeNetCommande ACommande) {
    if (ACommande == TypeNetCommande::C) AArticle.*AExtrait = true;
  }
};
template <>
struct TEtapesTableVlq<sl::TypeEntreprise> : TEtapesExtraitSiCree<sl::TypeEntreprise, &sl::TypeEntreprise::EStExtrait> {
};
template <>
struct TEtapesTableVlq<sl::TypeMaitreDeStage>
    : TEtapesExtraitSiCree<sl::TypeMaitreDeStage, &sl::TypeMaitreDeStage::EstExtrait> {};
// A kind of move created by a command goes last: its order is the row
// count, set in memory only (no command is sent for it).
template <>
struct TEtapesTableVlq<sl::TypeNature> : TEtapesTableVlq<void> {
  static void ApresCreationAppliquee(objectdb::TXiClientServeur<sl::TypeNature>& AXi, Cardinal ANumero) {
    const sl::TypeNature* lu = AXi.Lire(ANumero);
    if (!lu) return;
    sl::TypeNature nature = *lu;
    nature.Ordre = AXi.NombreArticles();
    AXi.ModifierArticle_Untyped(ANumero, &nature);
  }
};

}  // namespace formats::product
