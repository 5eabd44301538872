#include "model/queries/BaseXiVlq.h"

#include <gtest/gtest.h>

#include <iostream>

#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/EssaiAssemblage_test.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "platform/Horloge.h"
#include "webserver/PublicationServeurHttp.h"

namespace model::queries::base_xi_vlq_test {
namespace {

using model::shared::TypeGenreIndividuMessage;

template <class E>
objectdb::TXiClientServeur_* TableDuGenre(const objectdb::TBaseXi& ABase, E AValeur) {
  return const_cast<objectdb::TBaseXi&>(ABase).InfoParGenre().TableDuGenre(&core::DescriptionDe<E>(),
                                                                          static_cast<core::Byte>(AValeur));
}

TEST(ProductBase, HoldsTheSharedObjectsThenItsOwnInOrderEachBehindItsProperty) {
  const std::unique_ptr<TBaseXiVlq> base = TBaseXiVlq::Creer(0);
  EXPECT_EQ(base->NombreParametresBase(), 17);
  EXPECT_EQ(base->NombreTables(), 236);
  EXPECT_EQ(base->NombreRequetes(), 58);
  EXPECT_EQ(essai::ClassesDesListes(*base), essai::ClassesAttendues(essai::ObjetsBaseVlq()));
  EXPECT_EQ(base->GetParametresBaseParIndice(0), base->ParametresGrille());
  EXPECT_EQ(base->GetParametresBaseParIndice(16), base->ParametresBrisquet());
  // 8 shared queries, 21 product queries, 17 shared display queries, 12 product ones.
  EXPECT_EQ(base->GetRequeteParIndice(7), base->RequetesMessage());
  EXPECT_EQ(base->GetRequeteParIndice(8), base->RequetesPlaces());
  EXPECT_EQ(base->GetRequeteParIndice(28), base->RequetesRelationElevePilierDeCompetence());
  EXPECT_EQ(base->GetRequeteParIndice(29), base->RequetesVisuAuthentifiants());
  EXPECT_EQ(base->GetRequeteParIndice(45), base->RequetesVisuDomaineProfessionnel());
  EXPECT_EQ(base->GetRequeteParIndice(46), base->RequetesVisuDevoir());

  essai::TVerificateurListes v(*base);
  essai::VerifierProprietesVlq(*base, v);
  EXPECT_EQ(v.FParametres, 17);
  EXPECT_EQ(v.FTables, 236);
  EXPECT_EQ(v.FRequetes, 58);
}

TEST(ProductBase, EachObjectReceivesTheVeryObjectsCreatedBeforeItUnderTheirNames) {
  essai::TEnregistreurAssemblage enregistreur;
  const std::unique_ptr<TBaseXiVlq> base = TBaseXiVlq::Creer(0);
  essai::VerifierCablage(essai::ObjetsBaseVlq(), enregistreur.Creations);

  // The parameter sets the tables receive, looked at directly.
  std::map<const void*, std::vector<const void*>> recu;
  for (const essai::TCreation& c : enregistreur.Creations) recu[c.Objet] = c.Arguments;
  EXPECT_EQ(recu[base->XiContraintesClasse()], std::vector<const void*>{base->ParametresGrille()});
  EXPECT_EQ(recu[base->XiContraintesProfesseur()], std::vector<const void*>{base->ParametresGrille()});
  EXPECT_EQ(recu[base->XiMatiere()].front(), base->ParametresPrevisionnel());
  EXPECT_EQ(recu[base->XiMEF()].back(), base->ParametresPrevisionnel());
  EXPECT_EQ(recu[base->XiProfesseur()].size(), 16u);
  EXPECT_EQ(recu[base->XiProfesseur()].back(), base->ParametresRessources());
  EXPECT_EQ(recu[base->ParametresLibelleHeure()], std::vector<const void*>{base->ParametresGrille()});
}

TEST(ProductBase, GenreMapResolvesSharedAndProductDeclarations) {
  const std::unique_ptr<TBaseXiVlq> base = TBaseXiVlq::Creer(0);
  using webserver::TypeGenreEspace;
  using model::schoollife::TypeGenreSuivi;
  EXPECT_EQ(TableDuGenre(*base, TypeGenreIndividuMessage::GIM_Professeur), base->XiProfesseur());
  EXPECT_EQ(TableDuGenre(*base, TypeGenreIndividuMessage::GIM_RespEntreprise), base->XiEntreprise());
  EXPECT_EQ(TableDuGenre(*base, TypeGenreIndividuMessage::GIM_PresidentConseil), nullptr);
  EXPECT_EQ(TableDuGenre(*base, TypeGenreSuivi::SuiviAdministratif), nullptr);
  EXPECT_EQ(TableDuGenre(*base, TypeGenreSuivi::SuiviAbsenceInternat), base->XiAbsenceInternat());
  EXPECT_EQ(TableDuGenre(*base, TypeGenreEspace::Espace_Commun), nullptr);
  EXPECT_EQ(TableDuGenre(*base, TypeGenreEspace::Mobile_Eleve), nullptr);
  EXPECT_EQ(TableDuGenre(*base, TypeGenreEspace::Espace_Etablissement), base->XiPersonnel());
  const auto* espaces = base->InfoParGenre().TablesDeGenre(&core::DescriptionDe<TypeGenreEspace>());
  ASSERT_NE(espaces, nullptr);
  EXPECT_EQ(espaces->size(), 14u);
  EXPECT_EQ((*espaces)[13], base->XiPersonnel());
  EXPECT_EQ(base->InfoParGenre().TablesDeGenre(&core::DescriptionDe<TypeGenreSuivi>())->size(), 5u);
}

TEST(ProductBase, ResetLeavesTheSingleTeacherSetAndResetsTheGridBeforeTheYear) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2026, 3, 10)));
  const std::unique_ptr<TBaseXiVlq> base = TBaseXiVlq::Creer(0);
  base->InitialiserParametres();
  const core::Integer premierJour = base->ParametresGrille()->PremierJourSemaine();
  const core::TDateTime premiereDate = base->ParametresAnnee()->PremiereDate();
  base->ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->AjouterCompteurIdent(u"TXiEleve", 7);
  base->ParametresBrisquet()->SetBaseModifieeParProf(true);
  // A grid set to another first weekday: were the year reset before the
  // grid, it would start on that day.
  base->ParametresGrille()->SetPremierJourSemaine(premierJour == 2 ? 3 : 2);
  base->ParametresPropriete()->SetNomBaseVelmare(u"Essai");

  base->InitialiserParametres();
  EXPECT_EQ(base->ParametresGrille()->PremierJourSemaine(), premierJour);
  EXPECT_EQ(platform::JourDeLaSemaine(base->ParametresAnnee()->PremiereDate()), premierJour);
  EXPECT_DOUBLE_EQ(base->ParametresAnnee()->PremiereDate(), premiereDate);
  EXPECT_EQ(base->ParametresPropriete()->NomBaseVelmare(), u"");
  EXPECT_EQ(base->ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->GetCompteurIdent(u"TXiEleve"), 7u);
  EXPECT_TRUE(base->ParametresBrisquet()->GetBaseModifieeParProf());
  platform::InstallerHorloge(nullptr);
}

// Logs its own destruction, to see the order the base frees its lists in.
std::vector<core::String> gJournal;
class TRequeteJournal : public objectdb::TRequetesXi {
 public:
  ~TRequeteJournal() override { gJournal.push_back(u"requete"); }
};
struct TypeJournal {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeJournal, Ident)
class TXiJournal : public objectdb::TXiConvention<TypeJournal> {
 public:
  ~TXiJournal() override { gJournal.push_back(u"table"); }
};
class TParametresJournal : public objectdb::TParametresBase {
 public:
  ~TParametresJournal() override { gJournal.push_back(u"parametres"); }
  void Initialiser() override {}
  void TraiterCommandeModification(core::Integer, core::TDictionnaireParametres&) override {}
};
class TBaseJournal : public TBaseXiVlq {
 public:
  TBaseJournal() : TBaseXiVlq(0) { Construire(); }
  void InstancierParametresBase() override {
    TBaseXiVlq::InstancierParametresBase();
    CreerParametres<TParametresJournal>();
  }
  void InstancierTables() override {
    TBaseXiVlq::InstancierTables();
    CreerTable<TXiJournal>();
  }
  void InstancierRequetes() override {
    TBaseXiVlq::InstancierRequetes();
    CreerRequete<TRequeteJournal>();
  }
};

TEST(ProductBase, DestructionFreesQueriesThenTablesThenSets) {
  gJournal.clear();
  { TBaseJournal base; }
  EXPECT_EQ(gJournal, (std::vector<core::String>{u"requete", u"table", u"parametres"}));
}

TEST(ProductBase, ClearingEmptiesTheTablesAndKeepsEveryObject) {
  const std::unique_ptr<TBaseXiVlq> base = TBaseXiVlq::Creer(0);
  const std::vector<core::String> avant = essai::ClassesDesListes(*base);
  model::shared::TypePays pays;
  pays.Ident = base->XiPays()->GetIdentValide();
  pays.Nom = u"France";
  ASSERT_NE(base->XiPays()->CreerCS(pays), 0u);
  auto* const tablePays = base->XiPays();
  base->Vider();
  EXPECT_EQ(base->XiPays(), tablePays);
  EXPECT_EQ(base->XiPays()->NombreArticles(), 0);
  EXPECT_EQ(essai::ClassesDesListes(*base), avant);
  essai::TVerificateurListes v(*base);
  essai::VerifierProprietesVlq(*base, v);
}

TEST(CurrentProductBase, IsTheOneRegisteredUnderTheCurrentNumberAndAnUnknownNumberRaises) {
  const std::unique_ptr<TBaseXiVlq> zero = TBaseXiVlq::Creer(0);
  const std::unique_ptr<TBaseXiVlq> deux = TBaseXiVlq::Creer(2);
  TContexteBaseCourante::RangBaseCourante() = 2;
  EXPECT_THROW(BaseXiVlqCourante(), std::logic_error) << "nothing registered";
  TContexteBaseCourante::Recenser(*zero);
  TContexteBaseCourante::Recenser(*deux);
  EXPECT_EQ(&BaseXiVlqCourante(), deux.get());
  TContexteBaseCourante::RangBaseCourante() = 0;
  EXPECT_EQ(&BaseXiVlqCourante(), zero.get());
  TContexteBaseCourante::Retirer(*zero);
  try {
    BaseXiVlqCourante();
    ADD_FAILURE() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Aucune base produit recens\u00E9e au num\u00E9ro 0");
  }
  TContexteBaseCourante::Retirer(*deux);
  TContexteBaseCourante::RangBaseCourante() = 2;
  EXPECT_THROW(BaseXiVlqCourante(), std::logic_error);
  TContexteBaseCourante::RangBaseCourante() = 0;
}

// Every declaration still waiting for its own work, printed: each one's
// work has landed, and nothing may join the list.
TEST(ProductBase, ListsItsProvisionalDeclarations) {
  const std::unique_ptr<TBaseXiVlq> base = TBaseXiVlq::Creer(0);
  const core::String liste = ListeDeclarationsProvisoires(*base);
  std::cout << platform::Utf16VersUtf8(liste);
  EXPECT_EQ(liste, u"");
}

}  // namespace
}  // namespace model::queries::base_xi_vlq_test
