// The diary and document services called from a client over the loopback:
// the numbers travel as idents and reach the server's rows of those idents,
// a refusal reaches the caller, and a download carries the stored bytes.
#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "serverlink/InvocationService.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "services/product/DocumentsEssai_test.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_documents_bouclage_test {
namespace {

using ::testing::HasSubstr;

// A teacher, a course and an entry of the same idents on both sides, at
// other article numbers on the server (a row of its own comes first there).
struct TCotesDocuments {
  TCotesDocuments() {
    serverlink::DeclarerClassesProxies();
    serverlink::DeclarerOrdresLien();
    Ligne(Serveur.Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Leurre"; });
    Ligne(Serveur.Base->XiCours(), [](model::assessment::TypeCours&) {});
    Ligne(Serveur.Base->XiCahierDeTexte(), [&](sl::TypeCahierDeTexte& e) { e.NumeroCours = DS.Cours; });
    for (TCoteVlq* c : {&Client, &Serveur}) {
      Numeros& n = c == &Client ? ChezClient : ChezServeur;
      auto& b = *c->Base;
      model::shared::TypeProfesseur p;
      b.XiProfesseur()->InitialiserArticle(p);
      p.Ident = 700;
      p.Nom = u"Martin";
      n.Professeur = b.XiProfesseur()->CreerArticle(p);
      model::assessment::TypeCours x;
      b.XiCours()->InitialiserArticle(x);
      x.Ident = 710;
      x.DomaineCours = core::TypeDomaine::Plein();
      n.Cours = b.XiCours()->CreerArticle(x);
      sl::TypeCahierDeTexte e;
      b.XiCahierDeTexte()->InitialiserArticle(e);
      e.Ident = 720;
      e.NumeroCours = n.Cours;
      e.Domaine.Inclure(3);
      n.Entree = b.XiCahierDeTexte()->CreerArticle(e);
      EXPECT_NE(n.Professeur * n.Cours * n.Entree, 0u);
    }
    Bouclage.Relier(Serveur, Client);
    // Registered after publishing: a local stand-in is not published.
    DS.AvecFichiers();
  }
  struct Numeros {
    Cardinal Professeur = 0, Cours = 0, Entree = 0;
  };
  TCoteVlq Client, Serveur;
  TCoteDocuments DC{Client}, DS{Serveur};
  Numeros ChezClient, ChezServeur;
  services::essai::TBouclage Bouclage;
};

TEST(DocumentsADistance, TheCallsReachTheServersRowsOfTheSameIdentsAndItsRefusalsComeBack) {
  TCotesDocuments c;
  for (auto& l : c.Bouclage.Journal) ADD_FAILURE() << l;
  ASSERT_NE(c.ChezClient.Entree, c.ChezServeur.Entree);
  auto cahier = mc::Acceder<mc::IServiceCahierDeTexte>(c.Client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceCahierDeTexte*>(cahier.Get()), nullptr);  // the remote stub

  // The entry's number reaches the server's entry of its ident.
  auto& serveur = *c.Serveur.Base->XiCahierDeTexte();
  ASSERT_TRUE(core::essai::SansErreur(cahier->ModifierTitre(c.ChezClient.Entree, u"Chapitre 3")));
  EXPECT_EQ(serveur.Get(c.ChezServeur.Entree).Titre, u"Chapitre 3");
  EXPECT_TRUE(c.Client.Base->XiCahierDeTexte()->Get(c.ChezClient.Entree).Titre.empty());

  // A teacher's file on the entry: stored on the server's side, linked to its entry.
  auto documents = mc::Acceder<mc::IServiceDocumentJoint>(c.Client.Liste);
  auto flux = FluxDe("%PDF distant");
  // The new number comes back as the client's row of the server's new ident.
  sl::TypeDocumentJoint attendue;
  c.DC.TD().InitialiserArticle(attendue);
  attendue.Ident = c.DS.TD().CompteurIdent() + 1;
  attendue.NumeroProfesseur = c.ChezClient.Professeur;
  attendue.LienExterne.NatureDocument = kURL;
  attendue.LienExterne.LibellePublie = u"attendue";
  const Cardinal chezClient = c.DC.TD().CreerArticle(attendue);
  ASSERT_NE(chezClient, 0u);
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(documents->CreerPieceJointe(
      c.ChezClient.Professeur, u"", u"Cours.pdf", flux.get(), Nature(kFichier), 0, c.ChezClient.Entree, n)));
  EXPECT_EQ(n, chezClient);
  ASSERT_EQ(c.DS.TD().NombreArticles(), 1);
  const Cardinal document = c.DS.TD().NumerosArticles()[0];
  const sl::TypeDocumentJoint d = c.DS.TD().Get(document);
  EXPECT_EQ(d.NumeroProfesseur, c.ChezServeur.Professeur);
  EXPECT_EQ(c.DS.TF().Get(d.LienExterne.NumeroFichierExterne).CheminRelatif, u"700\\Cours.pdf");
  const auto liens = c.DS.TR().NumerosArticlesDeDocumentJointNumero(document);
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(c.DS.TR().Get(liens[0]).NumeroCahierDeTexte, c.ChezServeur.Entree);
  // A label that names no file is refused on the server, before anything is written.
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(documents->CreerPieceJointe(c.ChezClient.Professeur, u"", u"..\\x", flux.get(),
                                                                  Nature(kFichier), 0, c.ChezClient.Entree, n),
                                      u"it raises");
              }),
              HasSubstr("ne peut pas nommer un fichier"));
  EXPECT_EQ(c.DS.TD().NombreArticles(), 1);
  EXPECT_EQ(c.DS.TF().NombreArticles(), 1);
}

TEST(DocumentsADistance, TheDownloadCarriesTheStoredBytes) {
  TCotesDocuments c;
  const Cardinal document = c.DS.Fichier(u"Sujet.pdf", "le sujet", c.ChezServeur.Entree);
  // The client knows the document under the server's ident.
  sl::TypeDocumentJoint copie = c.DS.TD().Get(document);
  copie.NumeroProfesseur = c.ChezClient.Professeur;
  copie.LienExterne.NumeroFichierExterne = 0;
  const Cardinal chezClient = c.DC.TD().CreerArticle(copie);
  ASSERT_NE(chezClient, 0u);
  auto serveur = mc::Acceder<mc::IServiceDocumentJointServeur>(c.Client.Liste);
  core::TPossede<core::TFluxSerialisable> lu;
  ASSERT_TRUE(core::essai::SansErreur(serveur->RecupererDocumentJointClient(chezClient, lu)));
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(formats::shared::essai::Contenu(*lu), "le sujet");
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_documents_bouclage_test
