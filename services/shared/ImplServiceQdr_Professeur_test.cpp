// The teachers' service: creation with its owned rows, the checks of the
// setters, the contact and constraints rows, logins and passwords encoded
// and never shared, the failed-login counters and the connection date.
#include "services/shared/ImplServiceQdr_Professeur.h"

#include <gmock/gmock.h>

#include "core/ControleMotDePasse.h"
#include "core/EssaiResultat_test.h"
#include "model/queries/EssaiPhotos_test.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Statut.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared::essai::impl_service_qdr_professeur_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using GA = sh::TypeGenreAuthentifiant;
using OOT = objectdb::TypeOptionOperationTableau;

constexpr const char* kParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";
constexpr double k25Decembre2011 = 40902;

class TProfesseurs : public TEssaiPersonnes {
 protected:
  TProfesseurs() {
    Persister(Net, Base.get(), Base->XiProfesseur(), u"Professeur");
    Persister(Net, Base.get(), Base->XiContraintesProfesseur(), u"ContraintesProfesseur");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Persister(Net, Base.get(), Base->XiStatut(), u"Statut");
    Persister(Net, Base.get(), Base->XiMatiere(), u"Matiere");
    // The rows a new teacher names: the definitive status, profile 1, the empty subject.
    Ligne(Base->XiStatut(), [](sh::TypeStatut& x) { x.OrigineCreation = sh::TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif; });
    Ligne(Base->XiAutorisationProfesseur(), [](sh::TypeAutorisationProfesseur& x) {
      x.OrigineCreation = sh::TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    });
    Base->XiMatiere()->SetNumeroArticleVide(Ligne(Base->XiMatiere(), [](sh::TypeMatiere&) {}));
    Photos = &Faux.Recenser<mc::IServicePhotos>();
    Profs = CreerService<TServiceProfesseur>(&Liste, Base.get(), &Net).Get();
  }

  Cardinal Cree(const String& ANom = u"Dupont", const String& APrenom = u"Jean") {
    Cardinal n = 0;
    Profs->Creer(ANom, APrenom, n);
    return n;
  }
  sh::TypeProfesseur Prof(Cardinal n) { return Base->XiProfesseur()->Get(n); }
  using TEssaiPersonnes::Login;
  sh::TypeAuthentifiant Login(Cardinal n) { return Base->XiAuthentifiant()->Get(n); }
  sh::TypeContraintesProfesseur Contraintes(Cardinal n) {
    return Base->XiContraintesProfesseur()->Get(Prof(n).NumeroContraintes);
  }

  TFauxService* Photos = nullptr;
  TServiceProfesseur* Profs = nullptr;
};

TEST_F(TProfesseurs, CreateGivesDefaultConstraintsThreeLoginsAndRemovesALeftPhoto) {
  Cardinal photo = 0;
  core::Byte genre = 99;
  Photos->Reaction = [&](const std::string&, void* const* a) {
    genre = *static_cast<const core::Byte*>(a[0]);
    photo = *static_cast<const Cardinal*>(a[1]);
  };
  const Cardinal n = Cree();
  const sh::TypeProfesseur p = Prof(n);
  EXPECT_EQ(String(p.Nom), u"Dupont");
  EXPECT_EQ(String(p.Prenom), u"Jean");
  sh::TypeContraintesProfesseur defaut;
  Base->XiContraintesProfesseur()->InitialiserArticle(defaut);
  const sh::TypeContraintesProfesseur c = Contraintes(n);
  const auto champs = [](const sh::TypeContraintesProfesseur& x) {
    return std::vector<Cardinal>{x.TravailEnDemiJournee, x.MaxHeuresParJour, x.MaxHeuresMatin, x.MaxHeuresApresMidi,
                                 x.MaxMatinsTravailles, x.MaxApresMidisTravailles, x.JoursLibresGarantis,
                                 x.DemiJoursLibresGarantis, x.JoursEcourtesAuPlusTotGarantis,
                                 x.NombreHeuresEcourteesAuPlusTot, x.JoursEcourtesAuPlusTardGarantis,
                                 x.NombreHeuresEcourteesAuPlusTard};
  };
  EXPECT_EQ(champs(c), champs(defaut));
  EXPECT_TRUE(c.JoursConcernesDemiPension == defaut.JoursConcernesDemiPension);
  EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
  const std::pair<Cardinal, GA> logins[] = {{p.NumeroAuthentifiant, GA::GAut_Marvix},
                                            {p.NumeroAuthentifiantENT, GA::GAut_ENT},
                                            {p.NumeroAuthentifiantBrisquet, GA::GAut_Brisquet}};
  for (const auto& [numero, genre] : logins) {
    ASSERT_TRUE(Base->XiAuthentifiant()->Existe(numero));
    const sh::TypeAuthentifiant a = Login(numero);
    EXPECT_EQ(a.GenreAuthentifiant, genre);
    EXPECT_EQ(a.GenreConnexion, sh::TypeGenreConnexion::GConnex_PersonnelProfs);
    const bool vide = core::MotsDePasseCryptesEgaux(a.MotDePasse, core::ChaineVersMotDePasseCrypte(u""));
    EXPECT_EQ(vide, genre != GA::GAut_Marvix);
  }
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(Login(p.NumeroAuthentifiant).MotDePasse).size(), 6u);
  EXPECT_THAT(Faux.Journal, ElementsAre("Photos.SupprimerPhoto(_,_)"));
  EXPECT_EQ(photo, n);
  EXPECT_EQ(genre, 1) << "the teachers' photos";
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TProfesseurs, AFailedCreationLeavesNoRowBehind) {
  Photos->Reaction = [](const std::string&, void* const*) { throw core::EResultat(u"photos en panne"); };
  const auto profs = Base->XiProfesseur()->NombreArticles();
  const auto logins = Base->XiAuthentifiant()->NombreArticles();
  const auto contraintes = Base->XiContraintesProfesseur()->NombreArticles();
  EXPECT_EQ(Message([&] { Cree(); }), "photos en panne");
  EXPECT_EQ(Base->XiProfesseur()->NombreArticles(), profs);
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), logins);
  EXPECT_EQ(Base->XiContraintesProfesseur()->NombreArticles(), contraintes);
}

TEST_F(TProfesseurs, TheEmptyTeacherRefusesWhatTheTableRefusesButTakesARightsProfile) {
  const Cardinal vide = Cree(u"VIDE", u"");
  Base->XiProfesseur()->SetNumeroArticleVide(vide);
  EXPECT_EQ(Message([&] { Profs->ModifierInfos(vide, u"x"); }), kParDefaut);
  const Cardinal profil = Ligne(Base->XiAutorisationProfesseur(), [](sh::TypeAutorisationProfesseur&) {});
  Profs->ModifierAutorisation(vide, profil);
  EXPECT_EQ(Prof(vide).NumeroAutorisation, profil);

  const Cardinal a = Cree(u"A", u"A"), b = Cree(u"B", u"B");
  const TRef<core::IResultat> r = Profs->ModifierInfosTableau({a, vide, b}, u"infos", OOT::OOT_ContinuerSiErreur);
  EXPECT_EQ(String(Prof(a).Infos), u"infos");
  EXPECT_EQ(String(Prof(b).Infos), u"infos");
  EXPECT_EQ(String(Prof(vide).Infos), u"");
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(vide));
}

TEST_F(TProfesseurs, StatusZeroFailsCivilityZeroClears) {
  const Cardinal n = Cree();
  const Cardinal civilite = Ligne(Base->XiCivilite(), [](sh::TypeCivilite&) {});
  Profs->ModifierCivilite(n, civilite);
  EXPECT_EQ(Prof(n).NumeroCivilite, civilite);
  Profs->ModifierCivilite(n, 0);
  EXPECT_EQ(Prof(n).NumeroCivilite, 0u);
  const Cardinal statut = Prof(n).NumeroStatut;
  EXPECT_THROW(Profs->ModifierStatut(n, 0), std::exception);
  EXPECT_THROW(Profs->ModifierCivilite(n, 9999), std::exception);
  EXPECT_EQ(Prof(n).NumeroStatut, statut);
}

TEST_F(TProfesseurs, EmailWithoutContactRowCreatesOneHoldingOnlyIt) {
  const Cardinal n = Cree();
  ASSERT_EQ(Prof(n).NumeroCoordonnees, 0u);
  Profs->ModifierEmail(n, u"jean@ecole.fr");
  const Cardinal contact = Prof(n).NumeroCoordonnees;
  ASSERT_TRUE(Base->XiCoordonnees()->Existe(contact));
  sh::TypeCoordonnees attendu;
  Base->XiCoordonnees()->InitialiserArticle(attendu);
  attendu.EMail = u"jean@ecole.fr";
  sh::TypeCoordonnees stocke = Base->XiCoordonnees()->Get(contact);
  attendu.Ident = stocke.Ident;
  EXPECT_TRUE(stocke == attendu);
  Profs->ModifierEmail(n, u"autre@ecole.fr");
  EXPECT_EQ(Prof(n).NumeroCoordonnees, contact);
  EXPECT_EQ(Base->XiCoordonnees()->Get(contact).EMail, u"autre@ecole.fr");
  Profs->ModifierIndicatif(n, u"+262");
  Profs->ModifierTelephonePortable(n, u"0692");
  EXPECT_EQ(Base->XiCoordonnees()->Get(contact).TelephonePortable.Indicatif, u"+262");
  EXPECT_EQ(Base->XiCoordonnees()->Get(contact).TelephonePortable.Numero, u"0692");
}

TEST_F(TProfesseurs, ConstraintSettersCapTheirValues) {
  model::params::TypeJoursOuvres cinq{};
  for (int j = 0; j < 5; ++j) cinq[j] = true;
  Base->ParametresGrille()->InitialiserJoursOuvres(cinq);
  const Cardinal n = Cree();
  struct Cas {
    Cardinal jour, matin, apresMidi;
    void (TServiceProfesseur::*operation)(Cardinal, Cardinal);
    Cardinal valeur;
    Cardinal attenduJour, attenduMatin, attenduApresMidi;
  };
  const Cas cas[] = {
      {0, 5, 3, &TServiceProfesseur::ModifierMaxHeuresParJour, 4, 4, 4, 3},
      {0, 5, 3, &TServiceProfesseur::ModifierMaxHeuresParJour, 0, 0, 5, 3},
      {4, 0, 0, &TServiceProfesseur::ModifierMaxHeuresMatin, 6, 4, 4, 0},
      {0, 0, 0, &TServiceProfesseur::ModifierMaxHeuresMatin, 6, 0, 6, 0},
      {4, 0, 0, &TServiceProfesseur::ModifierMaxHeuresApresMidi, 6, 4, 0, 4},
  };
  for (const Cas& k : cas) {
    ModifierArticle(*Base->XiContraintesProfesseur(), Prof(n).NumeroContraintes, [&](sh::TypeContraintesProfesseur& c) {
      c.MaxHeuresParJour = k.jour;
      c.MaxHeuresMatin = k.matin;
      c.MaxHeuresApresMidi = k.apresMidi;
    });
    (Profs->*k.operation)(n, k.valeur);
    const auto c = Contraintes(n);
    EXPECT_EQ(c.MaxHeuresParJour, k.attenduJour) << k.valeur;
    EXPECT_EQ(c.MaxHeuresMatin, k.attenduMatin) << k.valeur;
    EXPECT_EQ(c.MaxHeuresApresMidi, k.attenduApresMidi) << k.valeur;
  }
  Profs->ModifierJoursEcourtesMatin(n, 9);
  EXPECT_EQ(Contraintes(n).JoursEcourtesAuPlusTotGarantis, 5u);
  Profs->ModifierJoursEcourtesMatin(n, 2);
  EXPECT_EQ(Contraintes(n).JoursEcourtesAuPlusTotGarantis, 2u);

  constexpr auto kProfs = sh::TypeGenreConnexion::GConnex_PersonnelProfs;
  const Cardinal sans = Professeur([&](sh::TypeProfesseur& p) {
    p.NumeroAuthentifiant = Login(u"SANS1");
    p.NumeroAuthentifiantENT = Login(u"SANS2", kProfs, GA::GAut_ENT);
    p.NumeroAuthentifiantBrisquet = Login(u"SANS3", kProfs, GA::GAut_Brisquet);
  });
  EXPECT_EQ(Message([&] { Profs->ModifierMaxHeuresParJour(sans, 3); }), "Modification impossible");
  Profs->AffecterContraintesInitiales(sans);
  Profs->ModifierMaxHeuresParJour(sans, 3);
  EXPECT_EQ(Contraintes(sans).MaxHeuresParJour, 3u);
}

TEST_F(TProfesseurs, ResetConstraintsOnceEachAndNamesTheTeacherThatFails) {
  const Cardinal a = Cree(u"A", u"A");
  const Cardinal vide = Cree(u"VIDE", u"");
  Profs->ModifierMaxHeuresParJour(vide, 5);
  Base->XiProfesseur()->SetNumeroArticleVide(vide);
  Profs->ModifierMaxHeuresParJour(a, 6);
  Profs->ModifierMaxHeuresMatin(a, 4);
  Profs->ModifierTravailEnDemiJournee(a, true);
  const TRef<core::IResultat> r =
      Profs->ReInitialiserContraintesTableau({a, vide, a}, OOT::OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Contraintes(a).MaxHeuresParJour, 0u);
  EXPECT_EQ(Contraintes(a).MaxHeuresMatin, 0u);
  EXPECT_FALSE(Contraintes(a).TravailEnDemiJournee);
  EXPECT_TRUE(r);
  EXPECT_EQ(Contraintes(vide).MaxHeuresParJour, 5u) << "the empty teacher is refused";
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TProfesseurs, LoginsAreTrimmedUpperCasedAndCasLoginsComeAsHexadecimal) {
  const Cardinal n = Cree();
  Profs->ModifierLoginInternet(n, u" dupont ");
  EXPECT_TRUE(core::LoginsCryptesEgaux(Login(Prof(n).NumeroAuthentifiant).Login, core::ChaineVersLoginCrypte(u"DUPONT")));
  EXPECT_EQ(core::LoginCrypteVersChaine(Login(Prof(n).NumeroAuthentifiant).Login), u"DUPONT");

  // Checked before anything is read: a missing teacher gets the same error.
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Profs->ModifierLoginCAS(n, u"zz"), u"it raises"); }),
            "Valeur héxadécimale incorrecte");
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Profs->ModifierLoginCAS(987654, u"zz"), u"it raises"); }),
            "Valeur héxadécimale incorrecte");
  EXPECT_EQ(Prof(n).NumeroAuthentifiantCAS, 0u);
  ASSERT_TRUE(core::essai::SansErreur(
      Profs->ModifierLoginCAS(n, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"CAS1")))));
  const Cardinal cas = Prof(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Base->XiAuthentifiant()->Existe(cas));
  EXPECT_EQ(Login(cas).GenreAuthentifiant, GA::GAut_CAS);
  ASSERT_TRUE(core::essai::SansErreur(
      Profs->ModifierLoginCAS(n, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"CAS2")))));
  EXPECT_EQ(Prof(n).NumeroAuthentifiantCAS, cas);
  EXPECT_EQ(core::LoginCrypteVersChaine(Login(cas).Login), u"CAS2");

  const Cardinal sans = Professeur([](sh::TypeProfesseur&) {});
  EXPECT_EQ(Message([&] { Profs->ModifierLoginENT(sans, u"x"); }), "Modification impossible");
  EXPECT_EQ(Message([&] { Profs->ModifierMotDePasseInternet(sans, u"x", false); }), "Modification impossible");
}

TEST_F(TProfesseurs, PasswordsAreStoredEncodedInCapitalsAndRandomOnesDiffer) {
  const Cardinal a = Cree(u"A", u"A"), b = Cree(u"B", u"B");
  Profs->ModifierMotDePasseInternet(a, u"secret", true);
  const sh::TypeAuthentifiant l = Login(Prof(a).NumeroAuthentifiant);
  EXPECT_TRUE(core::MotsDePasseCryptesEgaux(l.MotDePasse, core::ChaineVersMotDePasseCrypte(u"SECRET")));
  EXPECT_TRUE(l.MasquerMDP);
  EXPECT_FALSE(Net.EnTransaction());
  ASSERT_TRUE(core::essai::SansErreur(
      Profs->ModifierAleatoirementMotDePasseInternetTableau({a, b}, false, 8, OOT::OOT_AnnulerSiErreur)));
  const auto ma = core::MotDePasseCrypteVersChaine(Login(Prof(a).NumeroAuthentifiant).MotDePasse);
  const auto mb = core::MotDePasseCrypteVersChaine(Login(Prof(b).NumeroAuthentifiant).MotDePasse);
  EXPECT_EQ(ma.size(), 8u);
  EXPECT_NE(ma, mb);
  ASSERT_TRUE(core::essai::SansErreur(Profs->InitialiserMotDePasseBrisquetTableau({a})));
  EXPECT_TRUE(core::MotsDePasseCryptesEgaux(Login(Prof(a).NumeroAuthentifiantBrisquet).MotDePasse,
                                            core::ChaineVersMotDePasseCrypte(u"")));
}

TEST_F(TProfesseurs, FailedLoginCountersMoveByWholeDaysAndSaturate) {
  const Cardinal n = Cree();
  const auto C = [&] { return Prof(n).TentativeConnexionCompteAvecEchec; };
  for (int i = 0; i < 3; ++i) Profs->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, kMaintenant);
  EXPECT_EQ(C()[0], 3);
  EXPECT_EQ(C()[10], 3);
  Profs->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, kMaintenant - 2.25);
  EXPECT_EQ(C()[2], 3);
  EXPECT_EQ(C()[1], 0);
  EXPECT_EQ(C()[0], 1);
  EXPECT_EQ(C()[10], 4);
  EXPECT_EQ(Prof(n).DateDerniereTentativeAuthentification, kMaintenant - 2.25);
  Profs->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, kMaintenant + 10);
  for (int k = 1; k < 10; ++k) EXPECT_EQ(C()[k], 0) << k;
  EXPECT_EQ(C()[0], 1);
  EXPECT_EQ(C()[10], 5);

  sh::TypeAuthentifiant l = Login(Prof(n).NumeroAuthentifiant);
  Profs->ModifierAuthentifiant(n, Contrat<mc::TypeAuthentifiant>(l), false);
  EXPECT_EQ(C()[10], 5);
  Profs->ModifierAuthentifiant(n, Contrat<mc::TypeAuthentifiant>(l), true);
  EXPECT_EQ(C()[10], 0);
  EXPECT_EQ(C()[0], 1) << "the daily counters stay";

  std::array<core::Word, 11> plein;
  plein.fill(65535);
  CompterTentativeAvecEchec(plein, kMaintenant, kMaintenant);
  EXPECT_EQ(plein[0], 65535);
  EXPECT_EQ(plein[10], 65535);
}

TEST_F(TProfesseurs, ConnectionDateTakesTheFirstNineteenCharacters) {
  const Cardinal n = Cree();
  Profs->ModifierDateDerniereConnexionInternet(n, k25Decembre2011);
  EXPECT_EQ(String(Prof(n).ParametresInternet), u"25/12/2011         ");
  const String reglages = u"0123456789012345678ABCDEFGHIJK";
  Profs->ModifierParametresInternet(n, reglages);
  Profs->ModifierDateDerniereConnexionInternet(n, k25Decembre2011 + (8 * 60 + 5) / 1440.0);
  EXPECT_EQ(String(Prof(n).ParametresInternet), u"25/12/2011 08:05:00" + reglages.substr(19));
}

TEST_F(TProfesseurs, ALoginRecordTheTeacherStopsNamingGoes) {
  const Cardinal n = Cree();
  const Cardinal ancien = Prof(n).NumeroAuthentifiant;
  Profs->AffecterAuthentifiantInitialDeGenre(n, Enumere<mc::TypeGenreAuthentifiant>(GA::GAut_Marvix));
  EXPECT_NE(Prof(n).NumeroAuthentifiant, ancien);
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(ancien));

  const Cardinal ent = Prof(n).NumeroAuthentifiantENT;
  sh::TypeProfesseur modele = Prof(n);
  modele.NumeroAuthentifiantENT = Login(u"NOUVEAUENT", sh::TypeGenreConnexion::GConnex_PersonnelProfs, GA::GAut_ENT);
  Profs->ModifierSurModele(n, Contrat<mc::TypeProfesseur>(modele), false);
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(ent));
  EXPECT_EQ(Prof(n).NumeroAuthentifiantENT, modele.NumeroAuthentifiantENT);
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(Prof(n).NumeroAuthentifiantBrisquet));
}

// Here no photo service is registered: the deletion stops and nothing changes.
TEST_F(TProfesseurs, ADeletionReachingAMissingServiceChangesNothing) {
  const Cardinal n = Cree();
  EXPECT_THAT(Message([&] { Profs->Supprimer(n); }), HasSubstr("Service non recensé"));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Profs->SupprimerTous(OOT::OOT_AnnulerSiErreur), u"it raises"); }),
              HasSubstr("Erreur(s) lors de la suppression"));
  EXPECT_TRUE(Base->XiProfesseur()->Existe(n));
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(Prof(n).NumeroAuthentifiant));
}

TEST_F(TProfesseurs, TeachersWithoutPhotoAreListedAndNeedAPhotoLocation) {
  const Cardinal a = Cree(u"Dupont"), b = Cree(u"Durand");
  core::TCardinalDynArray sans{999};
  EXPECT_THROW(core::IgnorerResultat(Profs->RemplirTableauSansPhoto(sans), u"it raises"), core::EResultat);
  model::queries::essai::TLieuPhotos lieu;
  lieu.Deposer(lieu.Fichier("Professeur", Prof(a).Ident), "photo");
  EXPECT_FALSE(Profs->RemplirTableauSansPhoto(sans));
  EXPECT_EQ(std::count(sans.begin(), sans.end(), a), 0);
  EXPECT_EQ(std::count(sans.begin(), sans.end(), b), 1);
  EXPECT_EQ(std::count(sans.begin(), sans.end(), 999u), 0);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_professeur_test
