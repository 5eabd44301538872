#include "model/params/ParametresVLQ_Configuration.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"
#include "platform/Horloge.h"

namespace model::params::parametres_vlq_configuration_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;
using Cfg = TParametresConfiguration;

class Configuration : public ::testing::Test {
 protected:
  Configuration() {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2011, 1, 12) + 0.6));
    S.Initialiser();
    S.SetPersistance(&P);
    S.SetPublisher(&Publisher);
    Ecouteur.Abonner(Publisher, S);
  }
  ~Configuration() override { platform::InstallerHorloge(nullptr); }
  TParametresConfiguration S;
  TPersistanceEssai P;
  objectdb::TPublisherParametresBase Publisher;
  essai::TEcouteur Ecouteur;
};

TEST_F(Configuration, Defaults) {
  EXPECT_FALSE(S.NomFichierDOS());
  EXPECT_TRUE(S.CompresserFichierDeNotes());
  EXPECT_FALSE(S.GestionFilieres());
  EXPECT_EQ(S.TailleMaxDocJointEtablissement(), 10240);
  const TDateTime aujourdhui = platform::EncoderDate(2011, 1, 12);
  EXPECT_EQ(S.DatesFormateurs(), (TypeDatesFormateurs{aujourdhui, aujourdhui}));
  const TypeSuspensionImport& si = S.SuspensionImport();
  EXPECT_EQ(si.DateFinSuspensionImport, 0);
  EXPECT_EQ(si.CreneauxSuspensionImport[0],
            (TypeCreneauSuspensionImport{false, platform::EncoderHeure(8, 0, 0), platform::EncoderHeure(12, 0, 0)}));
  EXPECT_EQ(si.CreneauxSuspensionImport[1],
            (TypeCreneauSuspensionImport{false, platform::EncoderHeure(14, 0, 0), platform::EncoderHeure(18, 0, 0)}));
  EXPECT_EQ(S.NumeroCourrier(), 0u);
  EXPECT_TRUE(S.GestionEntrepriseActive());
  EXPECT_FALSE(S.GestionENTActive());
  EXPECT_TRUE(S.GestionAppelsNonFaits());
  EXPECT_TRUE(S.GetActivationGestionDemiPension(TypeGenreRepasEleve::RepasMidi));
  EXPECT_FALSE(S.GetActivationGestionDemiPension(TypeGenreRepasEleve::RepasSoir));
  EXPECT_EQ(S.ParametresDeconnexionAutomatique(), (TypeParametresDeconnexionAutomatique{false, 3600}));
  EXPECT_FALSE(S.VerrouillerCDTVises());

  // Every service option, each flipped in turn, names itself in the command.
  struct TCas {
    bool TypeParametresServiceParDefaut::*Champ;
    const char16_t* Nom;
    bool Defaut;
  };
  using T = TypeParametresServiceParDefaut;
  const TCas cas[] = {{&T::AvecSousServices, u"ASS", true},
                      {&T::AvecMoyennesSousServices, u"AMSS", true},
                      {&T::AvecMoyenneMatiere, u"AMM", true},
                      {&T::AppreciationParSousService, u"APSS", false},
                      {&T::ProfResponsable, u"PR", true},
                      {&T::AfficherProfServiceSansSousServices, u"APSSS", true},
                      {&T::AfficherProfServiceMonoEnseignant, u"APSME", true},
                      {&T::ToutProfSurLigneResponsable, u"TPLR", false},
                      {&T::ProfSousMatiere, u"PSM", true},
                      {&T::MatiereSousService, u"MSS", true},
                      {&T::MatiereProfSurMemeLigne, u"MPSML", false}};
  for (const TCas& c : cas) {
    EXPECT_EQ(S.ParametresServiceParDefaut().*c.Champ, c.Defaut) << std::string(c.Nom, c.Nom + 1);
    T v = S.ParametresServiceParDefaut();
    v.*c.Champ = !c.Defaut;
    S.SetParametresServiceParDefaut(v);
    ASSERT_FALSE(P.Envois.empty());
    EXPECT_EQ(P.Envois.back().Methode, 10);
    EXPECT_EQ(essai::Noms(P.Envois.back()), std::vector<String>{c.Nom});
  }
  TParametresConfiguration copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.ParametresServiceParDefaut(), S.ParametresServiceParDefaut());
}

TEST_F(Configuration, ReceivedDelayKeepsActivationAndNotifiesDisconnection) {
  S.SetParametresDeconnexionAutomatique({true, 3600});
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"DECO", u"TRUE"}}));
  S.TraiterCommandeModification(11, *TPersistanceEssai::Dictionnaire({Cfg::MakeCardinal(1800, u"DELAI")}));
  EXPECT_EQ(S.ParametresDeconnexionAutomatique(), (TypeParametresDeconnexionAutomatique{true, 1800}));
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(P.Envois[1].Entrees, (std::vector<TEntree>{{u"DELAI", u"1800"}}));
  EXPECT_EQ(Ecouteur.Cles, (std::vector<String>{u"DECONNEXION", u"DECONNEXION"}));
  EXPECT_EQ(Ecouteur.Arguments.back(), &S.ParametresDeconnexionAutomatique());
  // The same value: no command, no notification.
  S.SetParametresDeconnexionAutomatique({true, 1800});
  EXPECT_EQ(Ecouteur.Cles.size(), 2u);
}

TEST_F(Configuration, NotificationsComeLocalOrNot) {
  P.Locale = true;
  S.SetGestionFilieres(true);
  EXPECT_TRUE(S.GestionFilieres());
  S.SetTailleMaxDocJointEtablissement(2048);
  S.SetParametresDeconnexionAutomatique({true, 60});
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(Ecouteur.Cles, (std::vector<String>{u"FILIERE", u"TAILLEMAXDOCJOINTETABLISSEMENT", u"DECONNEXION"}));
  EXPECT_TRUE(*static_cast<bool*>(Ecouteur.Arguments[0]));  // the stored field
  S.SetGestionFilieres(true);
  EXPECT_EQ(Ecouteur.Cles.size(), 3u);

  P.Locale = false;
  S.SetTailleMaxDocJointEtablissement(4096);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 12);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"", u"4096"}}));
}

TEST_F(Configuration, HalfBoardMealFlagSendsOnlyThatMeal) {
  S.SetActivationGestionDemiPension(TypeGenreRepasEleve::RepasSoir, true);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 9);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"ADPS", u"TRUE"}}));
  S.SetActivationGestionDemiPension(TypeGenreRepasEleve::RepasSoir, true);
  EXPECT_EQ(P.Envois.size(), 1u);
  S.SetGestionDemiPension({false, false});
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(essai::Noms(P.Envois[1]), (std::vector<String>{u"ADPM", u"ADPS"}));
  TParametresConfiguration copie;
  copie.Initialiser();
  copie.TraiterCommandeModification(9, *TPersistanceEssai::Dictionnaire({Cfg::MakeBoolean(true, u"ADPS")}));
  EXPECT_EQ(copie.GestionDemiPension(), (TypeVlqParametresDemiPension{true, true}));
  EXPECT_TRUE(Ecouteur.Cles.empty());
}

TEST_F(Configuration, ImportSuspensionSendsChangedPartsInOrder) {
  TypeSuspensionImport v = S.SuspensionImport();
  v.CreneauxSuspensionImport[1].HeureFin = platform::EncoderHeure(17, 30, 0);
  v.CreneauxSuspensionImport[0].Actif = true;
  v.DateFinSuspensionImport = platform::EncoderDate(2011, 6, 30);
  S.SetSuspensionImport(v);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 4);
  EXPECT_EQ(essai::Noms(P.Envois[0]), (std::vector<String>{u"DFSI", u"SA1", u"SF2"}));
  TParametresConfiguration copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.SuspensionImport(), v);
  // Times compare exactly.
  v.CreneauxSuspensionImport[0].HeureDebut += 1e-12;
  S.SetSuspensionImport(v);
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(essai::Noms(P.Envois[1]), std::vector<String>{u"SD1"});
}

TEST_F(Configuration, SingleValuesAndTrainingDates) {
  S.SetNomFichierDOS(true);
  S.SetCompresserFichierDeNotes(false);
  S.SetGestionFilieres(true);
  S.SetNumeroCourrier(12);
  S.SetGestionEntrepriseActive(false);
  S.SetGestionENTActive(true);
  S.SetGestionAppelsNonFaits(false);
  S.SetVerrouillerCDTVises(true);
  std::vector<Integer> index;
  for (const auto& e : P.Envois) index.push_back(e.Methode);
  EXPECT_EQ(index, (std::vector<Integer>{0, 1, 2, 5, 6, 7, 8, 13}));

  const int sauvegardes = P.Sauvegardes;
  S.SetDatesFormateurs({40000, 40001});
  EXPECT_EQ(S.DatesFormateurs(), (TypeDatesFormateurs{40000, 40001}));
  EXPECT_EQ(P.Sauvegardes, sauvegardes + 1);
  EXPECT_EQ(P.Envois.size(), 8u);

  TParametresConfiguration copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_TRUE(copie.NomFichierDOS());
  EXPECT_FALSE(copie.CompresserFichierDeNotes());
  EXPECT_TRUE(copie.GestionFilieres());
  EXPECT_EQ(copie.NumeroCourrier(), 12u);
  EXPECT_FALSE(copie.GestionEntrepriseActive());
  EXPECT_TRUE(copie.GestionENTActive());
  EXPECT_FALSE(copie.GestionAppelsNonFaits());
  EXPECT_TRUE(copie.VerrouillerCDTVises());
}

TEST_F(Configuration, UnusedIndexAndMistypedEntryChangeNothing) {
  S.TraiterCommandeModification(3, *TPersistanceEssai::Dictionnaire({Cfg::MakeBoolean(true)}));
  S.TraiterCommandeModification(14, *TPersistanceEssai::Dictionnaire({Cfg::MakeBoolean(true)}));
  EXPECT_THROW(S.TraiterCommandeModification(11, *TPersistanceEssai::Dictionnaire(
                                                     {Cfg::MakeBoolean(true, u"DECO"), Cfg::MakeBoolean(true, u"DELAI")})),
               std::bad_cast);
  EXPECT_EQ(S.ParametresDeconnexionAutomatique(), TypeParametresDeconnexionAutomatique{});
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(P.Sauvegardes, 0);
  EXPECT_TRUE(Ecouteur.Cles.empty());
}

}  // namespace
}  // namespace model::params::parametres_vlq_configuration_test
