// The letter-template service over the shared base, its documents kept by
// a fake external-files service under a temporary root.
#include "services/shared/ImplServiceQdr_LettreType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Texte.h"
#include "services/shared/ResultatBase.h"
#include "services/shared/ServicesLettresEssai_test.h"

namespace services::shared::essai::impl_service_qdr_lettre_type_test {
namespace {

using ::testing::HasSubstr;
using O = objectdb::TypeOptionOperationTableau;

class LetterTemplates : public ::testing::Test {
 protected:
  TCoteLettres C;
  TServiceLettreTypeQdr& S = *C.Modeles;
  ms::TXiLettreTypeQDR& T = C.TableModeles();
  ms::TXiFichierExterne& F = C.Fichiers_();
};

TEST_F(LetterTemplates, CreateStoresTheDocumentAndTheRow) {
  const Cardinal n = C.Modele(u"RELANCE.COU", "contenu", CM::CM_Retard);
  const ms::TypeLettreType l = T.Get(n);
  EXPECT_EQ(l.Libelle, u"RELANCE.COU libellé");
  EXPECT_EQ(l._Categorie, static_cast<Integer>(CM::CM_Retard));
  EXPECT_EQ(l._GenreCible, static_cast<Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(l._OptionsVisibilite, 32u);
  EXPECT_TRUE(l.FichierPresent && l.EstExtrait && l.ProposeeParDefaut);
  ASSERT_TRUE(F.Existe(l.NumeroFichierExterne));
  EXPECT_EQ(F.Get(l.NumeroFichierExterne).Genre, 2u);
  EXPECT_EQ(F.CheminRelatif(l.NumeroFichierExterne), u"RELANCE.COU");
  EXPECT_EQ(LireFichierEssai(C.Courrier() / "RELANCE.COU"), "contenu");
}

TEST_F(LetterTemplates, CreateWithoutStreamOrNameIsABadCallContextAndCreatesNothing) {
  auto f = Flux("x");
  Cardinal n = 0;
  const auto creer = [&](const String& ANom, core::TFluxSerialisable* AFlux) {
    return Message([&] {
      core::IgnorerResultat(S.Creer(ANom, AFlux, OCLT::OCLT_Utilisateur, u"L", CM::CM_Divers, 0, 0, 0, GIM::GIM_Eleve,
                                    GIM::GIM_Eleve, false, {}, {}, n),
                            u"it raises");
    });
  };
  EXPECT_THAT(creer(u"", f.get()), HasSubstr("Contexte d'appel incorrect"));
  EXPECT_THAT(creer(u"A.COU", nullptr), HasSubstr("Contexte d'appel incorrect"));
  EXPECT_EQ(T.NombreArticles(), 0);
  EXPECT_EQ(F.NombreArticles(), 0);
}

TEST_F(LetterTemplates, AnOutOfRangeEnumerationRollsTheStoredFileRecordBack) {
  auto f = Flux("x");
  Cardinal n = 0;
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S.Creer(u"A.COU", f.get(), OCLT::OCLT_Utilisateur, u"L", static_cast<CM>(23), 0,
                                              0, 0, GIM::GIM_Eleve, GIM::GIM_Eleve, false, {}, {}, n),
                                      u"it raises");
              }),
              HasSubstr("Valeur hors limites"));
  EXPECT_EQ(C.Fichiers->Ecritures, std::vector<String>{u"A.COU"});  // the file was stored first
  EXPECT_EQ(T.NombreArticles(), 0);
  EXPECT_EQ(F.NombreArticles(), 0);
  const Cardinal m = C.Modele(u"B.COU");
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S.ModifierCategorie(m, static_cast<CM>(200)), u"it raises"); }),
              HasSubstr("Valeur hors limites"));
  EXPECT_EQ(T.Get(m)._Categorie, static_cast<Integer>(CM::CM_Absence));
  ASSERT_FALSE(S.ModifierCategorie(m, CM::CM_MotDePasse));
  EXPECT_EQ(T.Get(m)._Categorie, static_cast<Integer>(CM::CM_MotDePasse));
}

TEST_F(LetterTemplates, DeletingClearsFollowUpsAndSentLettersKeepTheirLabel) {
  const Cardinal supprime = C.Modele(u"A.COU"), suivant = C.Modele(u"B.COU"), autre = C.Modele(u"C.COU");
  ASSERT_FALSE(S.ModifierIdentLettreTypeSuivante(suivant, T.Get(supprime).Ident));
  ASSERT_FALSE(S.ModifierIdentLettreTypeSuivante(autre, T.Get(suivant).Ident));
  const Cardinal lettre = C.Lettre(u"L1.COU", supprime);
  const Cardinal fichier = T.Get(supprime).NumeroFichierExterne;
  ASSERT_FALSE(S.Supprimer(supprime));
  EXPECT_FALSE(T.Existe(supprime));
  EXPECT_EQ(T.Get(suivant).IdentLettreTypeSuivante, 0u);
  EXPECT_EQ(T.Get(autre).IdentLettreTypeSuivante, T.Get(suivant).Ident);
  EXPECT_EQ(C.TableEnvoyees().Get(lettre).NumeroLettreType, 0u);
  EXPECT_EQ(C.TableEnvoyees().Get(lettre).LibelleLettreType, u"Relance");
  EXPECT_FALSE(F.Existe(fichier));
  EXPECT_FALSE(std::filesystem::exists(C.Courrier() / "A.COU"));
  // A document already gone from the disk does not stop the deletion.
  const Cardinal fichierB = T.Get(suivant).NumeroFichierExterne;
  std::filesystem::remove(C.Courrier() / "B.COU");
  ASSERT_FALSE(S.Supprimer(suivant));
  EXPECT_FALSE(F.Existe(fichierB));
}

TEST_F(LetterTemplates, BuiltInTemplatesAreNeitherChangedNorDeletedAndDeleteAllLeavesThem) {
  const Cardinal integre = C.Modele(u"ABS_ENV.COU"), a = C.Modele(u"A.COU"), b = C.Modele(u"B.COU");
  T.AjouterPreExistants(integre);
  EXPECT_THROW(core::IgnorerResultat(S.Supprimer(integre), u"it raises"), core::EResultat);
  EXPECT_THROW(core::IgnorerResultat(S.ModifierLibelle(integre, u"x"), u"it raises"), core::EResultat);
  // The follow-up is not a change the built-in rows refuse.
  EXPECT_FALSE(S.ModifierDelaiLettreTypeSuivante(integre, 8));
  EXPECT_FALSE(S.SupprimerToutes(O::OOT_AnnulerSiErreur));
  EXPECT_TRUE(T.Existe(integre));
  EXPECT_FALSE(T.Existe(a) || T.Existe(b));
  EXPECT_EQ(T.Get(integre).DelaiLettreTypeSuivante, 8u);
}

TEST_F(LetterTemplates, AnArrayStopsAtAnExceptionWithoutAResultAndRecordsTheOthers) {
  const Cardinal integre = C.Modele(u"I.COU"), a = C.Modele(u"A.COU"), b = C.Modele(u"B.COU");
  T.AjouterPreExistants(integre);
  // The built-in template's refusal carries a result: recorded, the loop goes on.
  const TRef<core::IResultat> r = S.SupprimerTableau({integre, a}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(T.Existe(a));
  // A missing row raises without a result: the operation ends there.
  EXPECT_THROW(core::IgnorerResultat(S.SupprimerTableau({b, a, integre}, O::OOT_ContinuerSiErreur), u"it raises"),
               std::exception);
  EXPECT_FALSE(T.Existe(b));
  EXPECT_TRUE(T.Existe(integre));
}

TEST_F(LetterTemplates, RestoringTheOriginalNeedsTheFolderAndTheFile) {
  const Cardinal n = C.Modele(u"ABS_ENV.COU", "modifie");
  const auto erreur = [&] {
    return Message([&] { core::IgnorerResultat(S.RestaurerLettreOriginale(n), u"it raises"); });
  };
  EXPECT_EQ(erreur(), platform::U8(core::CreerRef<TResultatRepertoireLettresOriginalesInexistant>()->GetMessage()));
  std::filesystem::create_directories(C.Courrier() / "Originaux");
  EXPECT_EQ(erreur(), platform::U8(core::CreerRef<TResultatLettreOriginaleInexistante>()->GetMessage()));
  EXPECT_EQ(LireFichierEssai(C.Courrier() / "ABS_ENV.COU"), "modifie");
  EcrireFichier(C.Courrier() / "Originaux" / "ABS_ENV.COU", "original");
  ASSERT_FALSE(S.RestaurerLettreOriginale(n));
  EXPECT_EQ(LireFichierEssai(C.Courrier() / "ABS_ENV.COU"), "original");
  EXPECT_EQ(F.Get(T.Get(n).NumeroFichierExterne).Taille, 8);
  EXPECT_TRUE(T.Get(n).FichierPresent);
}

TEST_F(LetterTemplates, RenamingTheDocumentRenamesTheTemplate) {
  const Cardinal n = C.Modele(u"A.COU");
  ASSERT_FALSE(S.ModifierFichierPresent(n, false));
  ASSERT_FALSE(S.ModifierNomFichier(n, u"Convocation.v2.COU"));
  EXPECT_EQ(F.CheminRelatif(T.Get(n).NumeroFichierExterne), u"Convocation.v2.COU");
  EXPECT_EQ(T.Get(n).Libelle, u"Convocation.v2");
  EXPECT_TRUE(T.Get(n).FichierPresent);
}

TEST_F(LetterTemplates, ChangingTheDocumentKeepsTheRecordInStepAndReadsItBack) {
  const Cardinal n = C.Modele(u"A.COU", "un");
  auto nouveau = Flux("deux octets");
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S.ModifierEnregistrementStreamFichier(n, nullptr), u"it raises"); }),
              HasSubstr("Contexte d'appel incorrect"));
  ASSERT_FALSE(S.ModifierEnregistrementStreamFichier(n, nouveau.get()));
  EXPECT_TRUE(F.FichierSynchroneBase(T.Get(n).NumeroFichierExterne));
  core::TPossede<core::TFluxSerialisable> lu;
  ASSERT_FALSE(S.RecupererStreamFichier(n, lu));
  ASSERT_TRUE(lu);
  EXPECT_EQ(Contenu(*lu), "deux octets");
  // Changed behind the record's back: the reading refuses it.
  EcrireFichier(C.Courrier() / "A.COU", "autre");
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S.RecupererStreamFichier(n, lu), u"it raises"); }),
              HasSubstr(platform::U8(ms::TResultatFichierExterne::MessageDe(
                  ms::TypeCompteRenduActionFichierExterne::CRFEX_FichierDesynchroniseBase))));
  EXPECT_FALSE(lu);
}

TEST_F(LetterTemplates, AStoredPathLeavingTheFolderIsAMissingFile) {
  const Cardinal n = C.Modele(u"A.COU", "un");
  EcrireFichier(C.Racine.Chemin / "secret.txt", "un");
  auto f = F.Get(T.Get(n).NumeroFichierExterne);
  f.CheminRelatif = u"..\\secret.txt";
  F.ModifierCS(T.Get(n).NumeroFichierExterne, f);
  core::TPossede<core::TFluxSerialisable> lu;
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S.RecupererStreamFichier(n, lu), u"it raises"); }),
              HasSubstr(platform::U8(ms::TResultatFichierExterne::MessageDe(
                  ms::TypeCompteRenduActionFichierExterne::CRFEX_FichierInexistant))));
  EXPECT_FALSE(F.FichierSynchroneBase(T.Get(n).NumeroFichierExterne));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_lettre_type_test
