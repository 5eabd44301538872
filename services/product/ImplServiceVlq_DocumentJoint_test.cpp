// The teachers' and the school's documents: what creation stores, where the
// files go, the labels refused as file names, deletion with or without the
// stored file, links handled without the external-files service, the
// download and its authorisations, and the diary links' service.
#include "services/product/ImplServiceVlq_DocumentJoint.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "objectdb/ResultatOperationTableau.h"
#include "platform/Texte.h"
#include "serverlink/InvocationService.h"
#include "services/product/DocumentsEssai_test.h"
#include "services/product/OptionsTableauEssai_test.h"

namespace services::product::essai::impl_service_vlq_document_joint_test {
namespace {

using model::shared::TResultatFichierExterne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using OOT = objectdb::TypeOptionOperationTableau;

class Documents : public ::testing::Test {
 protected:
  TCoteVlq C;
  TCoteDocuments D{C};
  shared::essai::TFauxServices Faux{C.Liste};
};

// --- teachers' documents

TEST_F(Documents, CreationStoresTheLabelAsAddressOfAFileWithoutOneAndLinksTheDocumentToTheEntry) {
  D.AvecFichiers();
  const Cardinal item = Ligne(C.Base->XiTravailAFaire(), [&](sl::TypeTravailAFaire& t) { t.NumeroCahierDeTexte = D.Entree; });
  Cardinal f = 0;
  auto flux = FluxDe("x");
  D.Fichiers->CreerFichier(u"1\\a.pdf", 1, flux.get(), f);
  struct TCas {
    const char* Nom;
    model::shared::TypeNatureLienExterne Nature;
    Cardinal Fichier;
    String Libelle, Adresse, AdresseStockee;
    Cardinal Item;
  };
  const TCas cas[] = {
      {"file without address", kFichier, f, u"Cours.pdf", u"", u"Cours.pdf", 0},
      {"file with address", kFichier, f, u"TD.pdf", u"td-v2.pdf", u"td-v2.pdf", item},
      {"link", kURL, 0, u"Site", u"https://exemple.fr/x", u"https://exemple.fr/x", item},
      {"link without address", kURL, 0, u"Vide", u"", u"", 0},
  };
  for (const TCas& c : cas) {
    Cardinal n = 0;
    ASSERT_TRUE(core::essai::SansErreur(
        D.Documents()->Creer(D.Professeur, c.Adresse, c.Libelle, Nature(c.Nature), c.Fichier, c.Item, D.Entree, n)))
        << c.Nom;
    const sl::TypeDocumentJoint d = D.TD().Get(n);
    EXPECT_EQ(d.LienExterne.AdressePhysique, c.AdresseStockee) << c.Nom;
    EXPECT_EQ(d.LienExterne.LibellePublie, c.Libelle) << c.Nom;
    EXPECT_EQ(d.LienExterne.NatureDocument, c.Nature) << c.Nom;
    EXPECT_EQ(d.LienExterne.NumeroFichierExterne, c.Fichier) << c.Nom;
    EXPECT_EQ(d.NumeroProfesseur, D.Professeur) << c.Nom;
    const auto liens = D.TR().NumerosArticlesDeDocumentJointNumero(n);
    ASSERT_EQ(liens.size(), 1u) << c.Nom;
    EXPECT_EQ(D.TR().Get(liens[0]).NumeroCahierDeTexte, D.Entree) << c.Nom;
    EXPECT_EQ(D.TR().Get(liens[0]).NumeroTravailAFaire, c.Item) << c.Nom;
  }
}

TEST_F(Documents, AMissingOrNoEntryOrTeacherIsRefusedAndWritesNothing) {
  D.AvecFichiers();
  struct TCas {
    const char* Nom;
    Cardinal Professeur, Entree;
  };
  const TCas cas[] = {{"no entry", D.Professeur, 0},
                      {"missing entry", D.Professeur, D.Entree + 40},
                      {"no teacher", 0, D.Entree},
                      {"missing teacher", D.Professeur + 40, D.Entree}};
  for (const TCas& c : cas) {
    Cardinal n = 0;
    EXPECT_THROW(core::IgnorerResultat(D.Documents()->Creer(c.Professeur, u"", u"a.pdf", Nature(kURL), 0, 0, c.Entree, n),
                                       u"it raises"),
                 objectdb::EExceptionArticleInexistant)
        << c.Nom;
    auto flux = FluxDe("abc");
    EXPECT_ANY_THROW(core::IgnorerResultat(
        D.Documents()->CreerPieceJointe(c.Professeur, u"", u"a.pdf", flux.get(), Nature(kFichier), 0, c.Entree, n),
        u"it raises"))
        << c.Nom;
  }
  EXPECT_EQ(D.TD().NombreArticles(), 0);
  EXPECT_EQ(D.TR().NombreArticles(), 0);
  EXPECT_EQ(D.TF().NombreArticles(), 0);
  EXPECT_EQ(D.NombreFichiersSurDisque(), 0u);
}

TEST_F(Documents, AnAttachedFileIsStoredAsKind1InTheTeachersFolderAndALinkStoresNothing) {
  D.AvecFichiers();
  const Cardinal n = D.Fichier(u"Exercices.pdf", "%PDF-1.4", D.Entree);
  const sl::TypeDocumentJoint d = D.TD().Get(n);
  const Cardinal f = d.LienExterne.NumeroFichierExterne;
  ASSERT_TRUE(D.TF().Existe(f));
  EXPECT_EQ(D.TF().Get(f).Genre, 1u);
  EXPECT_EQ(D.TF().Get(f).CheminRelatif, D.Dossier() + u"Exercices.pdf");
  EXPECT_EQ(D.Dossier(), core::FormaterMessage(u"%d\\", {core::Int64(C.Base->XiProfesseur()->Get(D.Professeur).Ident)}));
  EXPECT_EQ(LireFichierEssai(D.CheminDe(f)), "%PDF-1.4");
  EXPECT_EQ(d.LienExterne.AdressePhysique, u"Exercices.pdf");

  Cardinal lien = 0;
  ASSERT_FALSE(D.Documents()->CreerPieceJointe(D.Professeur, u"https://exemple.fr", u"Site", nullptr, Nature(kURL), 0,
                                               D.Entree, lien));
  EXPECT_EQ(D.TD().Get(lien).LienExterne.NumeroFichierExterne, 0u);
  EXPECT_EQ(D.TD().Get(lien).LienExterne.AdressePhysique, u"https://exemple.fr");
  EXPECT_EQ(D.TF().NombreArticles(), 1);
}

TEST_F(Documents, AFailedStoreLeavesNoDocument) {
  D.AvecFichiers();
  D.Fichiers->Refus = true;
  Cardinal n = 0;
  auto flux = FluxDe("abc");
  EXPECT_ANY_THROW(core::IgnorerResultat(
      D.Documents()->CreerPieceJointe(D.Professeur, u"", u"a.pdf", flux.get(), Nature(kFichier), 0, D.Entree, n),
      u"it raises"));
  EXPECT_EQ(D.TD().NombreArticles(), 0);
  EXPECT_EQ(D.TR().NombreArticles(), 0);
}

// Labels that cannot name a file in its folder.
const String kLibellesRefuses[] = {u"",      u".",      u"..",       u"a\\b.pdf", u"../b.pdf", u"c:x.pdf",
                                   u"a/b",   u"x\ty",   String(u"x\0y", 3), u"fin\r\n", u"\x7F"};

TEST_F(Documents, ALabelThatCannotNameAFileIsRefusedBeforeAnythingIsWritten) {
  D.AvecFichiers();
  const Cardinal garde = D.Fichier(u"Garde.pdf", "g", D.Entree);
  const Cardinal fichierGarde = D.TD().Get(garde).LienExterne.NumeroFichierExterne;
  for (const String& l : kLibellesRefuses) {
    const std::string nom = platform::Utf16VersUtf8(l);
    Cardinal n = 0;
    auto flux = FluxDe("abc");
    EXPECT_THAT(Message([&] {
                  core::IgnorerResultat(D.Documents()->CreerPieceJointe(D.Professeur, u"", l, flux.get(),
                                                                        Nature(kFichier), 0, D.Entree, n),
                                        u"it raises");
                }),
                HasSubstr("ne peut pas nommer un fichier"))
        << nom;
    EXPECT_ANY_THROW(core::IgnorerResultat(D.Documents()->ModifierLibellePublie(garde, l), u"it raises")) << nom;
    EXPECT_ANY_THROW(core::IgnorerResultat(D.Etablissement()->CreerPieceJointe(u"", l, flux.get(), n), u"it raises"))
        << nom;
  }
  EXPECT_EQ(D.TD().NombreArticles(), 1);
  EXPECT_EQ(D.TD().Get(garde).LienExterne.LibellePublie, u"Garde.pdf");
  EXPECT_EQ(D.TF().Get(fichierGarde).CheminRelatif, D.Dossier() + u"Garde.pdf");
  EXPECT_EQ(D.TF().NombreArticles(), 1);
  EXPECT_EQ(C.Base->XiDocJointEtablissement()->NombreArticles(), 0);
  EXPECT_EQ(D.NombreFichiersSurDisque(), 1u);
  EXPECT_EQ(D.Fichiers->Ecritures.size(), 1u);
  // A link's label names no file: any text will do.
  Cardinal lien = 0;
  EXPECT_FALSE(D.Documents()->Creer(D.Professeur, u"https://exemple.fr", u"Site : cours/TD", Nature(kURL), 0, 0,
                                    D.Entree, lien));
  EXPECT_FALSE(D.Documents()->ModifierLibellePublie(lien, u"a\\b"));
}

TEST_F(Documents, RenamingAFileMovesItsStoredNameAndALinkTouchesNoFile) {
  D.AvecFichiers();
  const Cardinal n = D.Fichier(u"Avant.pdf", "a", D.Entree);
  const Cardinal f = D.TD().Get(n).LienExterne.NumeroFichierExterne;
  ASSERT_FALSE(D.Documents()->ModifierLibellePublie(n, u"Après.pdf"));
  EXPECT_EQ(D.TD().Get(n).LienExterne.LibellePublie, u"Après.pdf");
  EXPECT_EQ(D.TF().Get(f).CheminRelatif, D.Dossier() + u"Après.pdf");
  // A refused rename keeps the old label.
  D.Fichiers->Refus = true;
  EXPECT_ANY_THROW(core::IgnorerResultat(D.Documents()->ModifierLibellePublie(n, u"Encore.pdf"), u"it raises"));
  EXPECT_EQ(D.TD().Get(n).LienExterne.LibellePublie, u"Après.pdf");
  // Every call to the files service now fails: a link does not make one.
  const Cardinal lien = D.Lien(u"https://exemple.fr", D.Entree);
  ASSERT_FALSE(D.Documents()->ModifierLibellePublie(lien, u"Le site"));
  EXPECT_EQ(D.TD().Get(lien).LienExterne.LibellePublie, u"Le site");
}

TEST_F(Documents, ReplacingTheFileWritesTheNewBytesAndTheAddress) {
  D.AvecFichiers();
  const Cardinal n = D.Fichier(u"Cours.pdf", "ancien", D.Entree);
  const Cardinal f = D.TD().Get(n).LienExterne.NumeroFichierExterne;
  auto flux = FluxDe("nouveau contenu");
  ASSERT_FALSE(D.Documents()->ModifierDocumentJoint(n, u"cours-v2.pdf", flux.get()));
  EXPECT_EQ(LireFichierEssai(D.CheminDe(f)), "nouveau contenu");
  EXPECT_EQ(D.TF().Get(f).Taille, 15);
  EXPECT_EQ(D.TD().Get(n).LienExterne.AdressePhysique, u"cours-v2.pdf");
}

struct TCasSuppression {
  const char* Nom;
  bool SuppressionFichier;
  bool FichierGarde;
};

class SuppressionDocument : public Documents, public ::testing::WithParamInterface<TCasSuppression> {};

TEST_P(SuppressionDocument, AFileDocumentLosesItsLinksItsRowAndItsFileRowTheStoredFileAsAsked) {
  D.AvecFichiers();
  const Cardinal autre = D.NouvelleEntree(6);
  const Cardinal n = D.Fichier(u"Cours.pdf", "abc", D.Entree);
  Cardinal second = 0;
  ASSERT_FALSE(mc::Acceder<mc::IServiceRelationDocumentJointTAF>(C.Liste)->Creer(n, 0, autre, second));
  const Cardinal f = D.TD().Get(n).LienExterne.NumeroFichierExterne;
  const auto chemin = D.CheminDe(f);
  ASSERT_TRUE(core::essai::SansErreur(D.Documents()->Supprimer(n, GetParam().SuppressionFichier)));
  EXPECT_FALSE(D.TD().Existe(n));
  EXPECT_EQ(D.TR().NombreArticles(), 0);
  EXPECT_FALSE(D.TF().Existe(f));
  EXPECT_EQ(std::filesystem::exists(chemin), GetParam().FichierGarde);
}

INSTANTIATE_TEST_SUITE_P(FichiersExternes, SuppressionDocument,
                         ::testing::Values(TCasSuppression{"FichierGarde", false, true},
                                           TCasSuppression{"FichierSupprime", true, false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Documents, DeletingALinkOrDeletingWithoutTheFilesServiceMakesNoFileCall) {
  D.AvecFichiers();
  const Cardinal fichier = D.Fichier(u"Cours.pdf", "abc", D.Entree);
  const Cardinal f = D.TD().Get(fichier).LienExterne.NumeroFichierExterne;
  const Cardinal lien = D.Lien(u"https://exemple.fr", D.Entree);
  D.Fichiers->Refus = true;  // a call would raise
  ASSERT_TRUE(core::essai::SansErreur(D.Documents()->Supprimer(lien, true)));
  EXPECT_FALSE(D.TD().Existe(lien));
  // A refused file deletion keeps the document and its link.
  EXPECT_ANY_THROW(core::IgnorerResultat(D.Documents()->Supprimer(fichier, true), u"it raises"));
  EXPECT_TRUE(D.TD().Existe(fichier));
  EXPECT_EQ(D.TR().NombreArticles(), 1);

  C.Liste.SetProxy(mc::IServiceFichierExterne::IID, {});
  ASSERT_TRUE(core::essai::SansErreur(D.Documents()->Supprimer(fichier, true)));
  EXPECT_FALSE(D.TD().Existe(fichier));
  EXPECT_TRUE(D.TF().Existe(f));
  EXPECT_TRUE(std::filesystem::exists(D.CheminDe(f)));
}

TEST_F(Documents, TheArrayDeletionHandsTheStoredFilesChoiceOnAndFollowsItsOption) {
  D.AvecFichiers();
  const Cardinal a = D.Fichier(u"a.pdf", "a", D.Entree), b = D.Fichier(u"b.pdf", "b", D.Entree);
  const auto fa = D.CheminDe(D.TD().Get(a).LienExterne.NumeroFichierExterne);
  const Cardinal absent = b + 30;
  const TRef<core::IResultat> r = D.Documents()->SupprimerTableau({a, absent, b}, false, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(absent));
  EXPECT_EQ(D.TD().NombreArticles(), 0);
  EXPECT_EQ(D.TF().NombreArticles(), 0);
  EXPECT_TRUE(std::filesystem::exists(fa));
}

TEST_F(Documents, TheDownloadGivesTheStoredBytesFromTheStartOrTheFilesResult) {
  D.AvecFichiers();
  const Cardinal n = D.Fichier(u"Cours.pdf", "contenu du cours", D.Entree);
  auto serveur = mc::Acceder<mc::IServiceDocumentJointServeur>(C.Liste);
  core::TPossede<core::TFluxSerialisable> flux;
  ASSERT_FALSE(serveur->RecupererDocumentJointClient(n, flux));
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->Position(), 0);
  EXPECT_EQ(formats::shared::essai::Contenu(*flux), "contenu du cours");

  std::filesystem::remove(D.CheminDe(D.TD().Get(n).LienExterne.NumeroFichierExterne));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(serveur->RecupererDocumentJointClient(n, flux), u"it raises"); }),
              HasSubstr(platform::Utf16VersUtf8(TResultatFichierExterne::MessageDe(
                  model::shared::TypeCompteRenduActionFichierExterne::CRFEX_FichierInexistant))));
  EXPECT_EQ(flux, nullptr);
  EXPECT_THROW(core::IgnorerResultat(serveur->RecupererDocumentJointClient(n + 9, flux), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(Documents, BothDownloadsAreAllowedInTemporaryConsultationAndExclusiveMode) {
  const std::pair<core::TGUID, const char16_t*> cas[] = {
      {mc::IServiceDocumentJointServeur::IID, u"RecupererDocumentJointClient"},
      {mc::IServiceDocJointEtablissementServeur::IID, u"RecupererSurLeClient"}};
  for (const auto& [guid, op] : cas) {
    auto* proxy = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(C.Liste.GetProxy(guid).Get());
    ASSERT_NE(proxy, nullptr);
    ASSERT_NE(proxy->GetInfoMethode(op), nullptr);
    EXPECT_EQ(proxy->GetInfoMethode(op)->AutorisationsSpeciales(), 12);
    EXPECT_EQ(proxy->GetVisibilite(), 8u);
  }
  // The writing operations keep no special authorisation.
  auto* ecriture =
      dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(C.Liste.GetProxy(mc::IServiceDocumentJoint::IID).Get());
  ASSERT_NE(ecriture, nullptr);
  EXPECT_EQ(ecriture->GetInfoMethode(u"Supprimer")->AutorisationsSpeciales(), 0);
}

// --- the diary links

TEST_F(Documents, ALinkNeedsADocumentAndAnEntryAndMayOmitTheItem) {
  D.AvecFichiers();
  const Cardinal doc = D.Lien(u"https://exemple.fr", D.Entree);
  auto liens = mc::Acceder<mc::IServiceRelationDocumentJointTAF>(C.Liste);
  const Cardinal avant = D.TR().NombreArticles();
  const std::tuple<Cardinal, Cardinal, Cardinal> refuses[] = {
      {0, 0, D.Entree}, {doc + 7, 0, D.Entree}, {doc, 0, 0}, {doc, 33, D.Entree}};
  for (const auto& r : refuses) {
    Cardinal n = 0;
    EXPECT_THROW(core::IgnorerResultat(liens->Creer(std::get<0>(r), std::get<1>(r), std::get<2>(r), n), u"it raises"),
                 objectdb::EExceptionArticleInexistant);
  }
  EXPECT_EQ(D.TR().NombreArticles(), avant);
  Cardinal n = 0;
  ASSERT_FALSE(liens->Creer(doc, 0, D.Entree, n));
  EXPECT_EQ(D.TR().Get(n).NumeroTravailAFaire, 0u);
  EXPECT_THROW(core::IgnorerResultat(liens->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  ASSERT_FALSE(liens->Supprimer(n));
  EXPECT_FALSE(D.TR().Existe(n));
}

class LiensTableau : public Documents, public ::testing::WithParamInterface<TCasOptionTableau> {};

TEST_P(LiensTableau, TheMissingLinkIsRecordedAndTheOthersGoOnOrStopAsTheOptionSays) {
  const Cardinal doc = D.Lien(u"https://exemple.fr", D.Entree);
  auto liens = mc::Acceder<mc::IServiceRelationDocumentJointTAF>(C.Liste);
  Cardinal b = 0;
  ASSERT_FALSE(liens->Creer(doc, 0, D.Entree, b));
  const Cardinal a = D.TR().NumerosArticlesDeDocumentJointNumero(doc)[0];
  const Cardinal absent = b + 30;
  VerifierOptionTableau(GetParam(), absent, [&](OOT AOption) { return liens->SupprimerTableau({a, absent, b}, AOption); });
  EXPECT_FALSE(D.TR().Existe(a));
  EXPECT_EQ(D.TR().Existe(b), GetParam().DernierGarde);
}

INSTANTIATE_TEST_SUITE_P(Options, LiensTableau, CasOptionsTableau(), NomCasOptionTableau);

// --- the school's documents

class DocumentsEtablissement : public Documents {
 protected:
  DocumentsEtablissement() {
    // The news and event links' services remove the rows they are given.
    Faux.Recenser<mc::IServiceInternetRelationActualiteDocJointEtablissement>().Reaction =
        [this](const std::string& AOp, void* const* A) {
          if (AOp == "SupprimerTableau")
            for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1]))
              C.Base->XiInternetRelationActualiteDocJointEtablissement()->DetruireCS(n);
        };
    Faux.Recenser<mc::IServiceInternetRelationEvenementDocJointEtablissement>().Reaction =
        [this](const std::string& AOp, void* const* A) {
          if (AOp == "SupprimerTableau")
            for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1]))
              C.Base->XiInternetRelationEvenementDocJointEtablissement()->DetruireCS(n);
        };
  }
  Cardinal Piece(const String& ALibelle, const std::string& AOctets, const String& AAdresse = u"") {
    Cardinal n = 0;
    auto flux = FluxDe(AOctets);
    EXPECT_FALSE(D.Etablissement()->CreerPieceJointe(AAdresse, ALibelle, flux.get(), n));
    return n;
  }
  Cardinal LienEtablissement(const String& AAdresse) {
    model::shared::TypeLienExterne l;
    l.NatureDocument = kURL;
    l.LibellePublie = u"Site";
    l.AdressePhysique = AAdresse;
    Cardinal n = 0;
    EXPECT_FALSE(D.Etablissement()->Creer(shared::ContratDe<mc::TypeLienExterne>(l), n));
    return n;
  }
  sl::TXiDocJointEtablissement& TE() { return *C.Base->XiDocJointEtablissement(); }
};

TEST_F(DocumentsEtablissement, AnAttachedFileIsStoredAsKind7AtTheRootWithTheLabelAsAddress) {
  D.AvecFichiers();
  const Cardinal n = Piece(u"Règlement.pdf", "règles");
  const sl::TypeDocJointEtablissement d = TE().Get(n);
  EXPECT_EQ(d.LienExterne.NatureDocument, kFichier);
  EXPECT_EQ(d.LienExterne.AdressePhysique, u"Règlement.pdf");
  EXPECT_EQ(d.LienExterne.LibellePublie, u"Règlement.pdf");
  const Cardinal f = d.LienExterne.NumeroFichierExterne;
  EXPECT_EQ(D.TF().Get(f).Genre, 7u);
  EXPECT_EQ(D.TF().Get(f).CheminRelatif, u"Règlement.pdf");
  EXPECT_EQ(LireFichierEssai(D.CheminDe(f)), "règles");
  EXPECT_EQ(TE().Get(Piece(u"Menu.pdf", "m", u"menu-janvier.pdf")).LienExterne.AdressePhysique, u"menu-janvier.pdf");

  // Replacing the file without an address takes the stored file's name.
  auto flux = FluxDe("nouvelles règles");
  ASSERT_FALSE(D.Etablissement()->Modifier(n, u"", flux.get()));
  EXPECT_EQ(LireFichierEssai(D.CheminDe(f)), "nouvelles règles");
  EXPECT_EQ(TE().Get(n).LienExterne.AdressePhysique, u"Règlement.pdf");
  core::TPossede<core::TFluxSerialisable> lu;
  ASSERT_FALSE(mc::Acceder<mc::IServiceDocJointEtablissementServeur>(C.Liste)->RecupererSurLeClient(n, lu));
  EXPECT_EQ(formats::shared::essai::Contenu(*lu), "nouvelles règles");

  // The stored name follows the label (the fake moves the row only).
  ASSERT_FALSE(D.Etablissement()->ModifierLibellePublie(n, u"Règlement 2027.pdf"));
  EXPECT_EQ(D.TF().Get(f).CheminRelatif, u"Règlement 2027.pdf");
}

TEST_F(DocumentsEtablissement, DeletingADocumentRemovesItsNewsAndEventLinksFirstThenItsFile) {
  D.AvecFichiers();
  const Cardinal n = Piece(u"Sortie.pdf", "s");
  const Cardinal f = TE().Get(n).LienExterne.NumeroFichierExterne;
  const auto chemin = D.CheminDe(f);
  const Cardinal actualite = Ligne(C.Base->XiInternetRelationActualiteDocJointEtablissement(),
                                   [&](sl::TypeInternetRelationActualiteDocJointEtablissement& r) {
                                     r.NumeroDocJointEtablissement = n;
                                   });
  const Cardinal evenement = Ligne(C.Base->XiInternetRelationEvenementDocJointEtablissement(),
                                   [&](sl::TypeInternetRelationEvenementDocJointEtablissement& r) {
                                     r.NumeroDocJointEtablissement = n;
                                   });
  ASSERT_TRUE(core::essai::SansErreur(D.Etablissement()->Supprimer(n)));
  EXPECT_EQ(Faux.Journal,
            (std::vector<std::string>{"InternetRelationActualiteDocJointEtablissement.SupprimerTableau([" +
                                          std::to_string(actualite) + "],_)",
                                      "InternetRelationEvenementDocJointEtablissement.SupprimerTableau([" +
                                          std::to_string(evenement) + "],_)"}));
  EXPECT_FALSE(TE().Existe(n));
  EXPECT_FALSE(D.TF().Existe(f));
  EXPECT_FALSE(std::filesystem::exists(chemin));
}

TEST_F(DocumentsEtablissement, ALinkDocumentCanBeRenamedAndDeletedWithoutTheFilesService) {
  const Cardinal n = LienEtablissement(u"https://ent.exemple.fr");
  ASSERT_TRUE(core::essai::SansErreur(D.Etablissement()->ModifierLibellePublie(n, u"ENT : accueil")));
  EXPECT_EQ(TE().Get(n).LienExterne.LibellePublie, u"ENT : accueil");
  ASSERT_TRUE(core::essai::SansErreur(D.Etablissement()->Supprimer(n)));
  EXPECT_FALSE(TE().Existe(n));
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(DocumentsEtablissement, AFailedFileDeletionKeepsTheDocumentAndItsLinks) {
  D.AvecFichiers();
  const Cardinal n = Piece(u"Sortie.pdf", "s");
  Ligne(C.Base->XiInternetRelationActualiteDocJointEtablissement(),
        [&](sl::TypeInternetRelationActualiteDocJointEtablissement& r) { r.NumeroDocJointEtablissement = n; });
  D.Fichiers->Refus = true;
  EXPECT_ANY_THROW(core::IgnorerResultat(D.Etablissement()->Supprimer(n), u"it raises"));
  EXPECT_TRUE(TE().Existe(n));
  EXPECT_EQ(C.Base->XiInternetRelationActualiteDocJointEtablissement()->NombreArticles(), 1);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_document_joint_test
