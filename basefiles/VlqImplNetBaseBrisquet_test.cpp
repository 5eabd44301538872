#include "basefiles/VlqImplNetBaseBrisquet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "basefiles/EssaiBaseBrisquet_test.h"
#include "core/EssaiResultat_test.h"
#include "formats/product/DispositionVlq.h"
#include "formats/product/NetParametresVlq.h"
#include "objectdb/NetParametresBase.h"
#include "objectdb/OrdresReseau.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/Texte.h"

namespace basefiles::vlq_impl_net_base_brisquet_test {
namespace VlqImplNetBaseBrisquet_test {

using essai::BaseBrisquet;
using essai::BaseClientServeur;
using essai::FaireBaseBrisquet;
using essai::FluxEcole;
using formats::product::INetBaseBrisquet;

// A school base with the product's own lists.
std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> BaseEcole() {
  auto xi = model::queries::TBaseXiVlq::Creer(0);
  auto net = core::Creer<TNetBaseClientServeurVLQ>(&CreerControleBaseAvecParametresVlq, ListeNetFormatterClassVlq(), 0);
  net->AttacherBaseXi(xi.get());
  return std::make_unique<essai::TBaseEssai<TNetBaseClientServeurVLQ>>(std::move(net), std::move(xi));
}

core::IInterface* Interface(objectdb::TNetBase& ABase) { return static_cast<objectdb::INetBaseDonnees*>(&ABase); }

bool ABlocBrisquet(formats::product::TNetBaseVlq& ABase) {
  auto* donnee = ABase.NetDonneeParametresBaseVLQ();
  return donnee && donnee->GetParametre(u"BRISQUET") != nullptr;
}

// The idents of a table's rows, in row order.
std::vector<Cardinal> Idents(objectdb::TXiClientServeur_& ATable) {
  std::vector<Cardinal> r;
  for (const Cardinal n : ATable.NumerosArticles()) r.push_back(ATable.NumeroEnIdent(n));
  return r;
}

TEST(BaseBrisquet, OnlyABaseWithTheDelegateOffersTheEditionAndDeclaresItsBlockThroughIt) {
  struct Cas {
    const char* Nom;
    bool ListeBrisquet;
    bool Delegue;
  };
  for (const Cas c : {Cas{"school list, no delegate", false, false}, Cas{"edition list, no delegate", true, false},
                      Cas{"school list, delegate", false, true}}) {
    SCOPED_TRACE(c.Nom);
    auto b = BaseClientServeur(0);
    if (c.ListeBrisquet)
      b = std::make_unique<essai::TBaseEssai<TNetBaseClientServeurVLQ>>(
          core::Creer<TNetBaseClientServeurVLQ>(&CreerControleBaseAvecParametresVlq, ListeNetFormatterClassBrisquet(), 0),
          model::queries::TBaseXiVlq::Creer(0));
    if (c.ListeBrisquet) b->Net->AttacherBaseXi(b->Xi.get());
    TRef<INetBaseBrisquet> delegue;
    if (c.Delegue) {
      delegue = core::CreerRef<TVlqImplNetBaseBrisquet>(b->Net.get());
      b->Net->SetDelegueImplNetBaseBrisquet(delegue);
      EXPECT_EQ(delegue->GetNetParametresBrisquet(), nullptr) << "nothing declared yet";
    }
    ASSERT_TRUE(core::essai::SansErreur(b->Net->CreerBaseMemoire(true)));
    const TRef<INetBaseBrisquet> offerte = core::Interroger<INetBaseBrisquet>(Interface(*b->Net));
    EXPECT_EQ(offerte.Get(), delegue.Get()) << "offered by delegation, or not at all";
    EXPECT_EQ(core::Supporte<formats::shared::INetBaseBrisquet>(Interface(*b->Net)), c.Delegue);
    EXPECT_EQ(b->Net->EstBaseBrisquet(), c.Delegue);
    EXPECT_EQ(ABlocBrisquet(*b->Net), c.Delegue);
    if (c.Delegue) {
      ASSERT_NE(delegue->GetNetParametresBrisquet(), nullptr);
      EXPECT_EQ(delegue->GetNetParametresBrisquet(),
                b->Net->NetDonneeParametresBaseVLQ()->GetParametre(u"BRISQUET"));
      b->Net->FermerBase();
      EXPECT_FALSE(b->Net->DelegueImplNetBaseBrisquet()) << "closing releases the delegate";
      EXPECT_FALSE(core::Supporte<INetBaseBrisquet>(Interface(*b->Net)));
    }
  }
}

TEST(BaseBrisquet, ACopyOfATeacherBaseGetsADelegateOfItsOwnAndACopyOfASchoolBaseNone) {
  for (const bool brisquet : {false, true}) {
    SCOPED_TRACE(brisquet ? "teacher base" : "school base");
    auto b = BaseClientServeur();
    ASSERT_TRUE(core::essai::SansErreur(b->Net->CreerBaseMemoire(true)));
    if (brisquet) b->Net->SetDelegueImplNetBaseBrisquet(core::CreerRef<TVlqImplNetBaseBrisquet>(b->Net.get()));
    std::unique_ptr<objectdb::TNetBase> copie = b->Net->CreateCopie();
    auto* c = dynamic_cast<TNetBaseClientServeurVLQ*>(copie.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(static_cast<bool>(c->DelegueImplNetBaseBrisquet()), brisquet);
    if (brisquet) {
      EXPECT_NE(c->DelegueImplNetBaseBrisquet(), b->Net->DelegueImplNetBaseBrisquet());
      EXPECT_TRUE(ABlocBrisquet(*c)) << "declared with the copy's items";
    }
    copie.reset();
    b->Net->SetDelegueImplNetBaseBrisquet(nullptr);
  }
}

class TeacherFile : public ::testing::Test {
 protected:
  void SetUp() override { Brisquet = FaireBaseBrisquet(FluxEcole()); }
  void TearDown() override {
    if (!FDossier.empty()) std::filesystem::remove_all(FDossier);
  }
  std::filesystem::path Dossier() {
    if (FDossier.empty()) {
      FDossier = std::filesystem::temp_directory_path() / ("brisquet-" + platform::Guid::Nouveau().EnTexte());
      std::filesystem::create_directories(FDossier);
    }
    return FDossier;
  }
  // The single file the stream carries, as the edition keeps it on disk.
  std::vector<uint8_t> Fichier() const {
    const std::vector<uint8_t>& f = Brisquet.Flux;
    EXPECT_GE(f.size(), 4u);
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(f[i]) << (8 * i);
    EXPECT_EQ(n + 4u, f.size()) << "one block";
    return std::vector<uint8_t>(f.begin() + 4, f.end());
  }
  String Ecrire(const std::string& ANom, const std::vector<uint8_t>& AOctets) {
    const auto p = Dossier() / ANom;
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(AOctets.data()),
                                              static_cast<std::streamsize>(AOctets.size()));
    return platform::DepuisChemin(p);
  }
  essai::TBaseBrisquetEssai Brisquet;
  std::filesystem::path FDossier;
};

TEST_F(TeacherFile, WrittenAsTheEditionsFileAndReadBackItGivesTheSameRowsSetsAndDeletedRows) {
  ASSERT_FALSE(Brisquet.Flux.empty());
  const std::vector<uint8_t> fichier = Fichier();
  ASSERT_GE(fichier.size(), 2u);
  EXPECT_EQ(fichier[0] | (fichier[1] << 8), 0x0B46);

  model::queries::TBaseXiVlq& source = *Brisquet.Base->Xi;
  auto lue = BaseBrisquet();
  auto f = essai::Flux(Brisquet.Flux);
  ASSERT_TRUE(core::essai::SansErreur(lue->Net->LireBaseDepuisStream(f.get())));
  model::queries::TBaseXiVlq& b = *lue->Xi;

  ASSERT_EQ(b.NombreTables(), source.NombreTables());
  for (Integer i = 0; i < source.NombreTables(); ++i) {
    SCOPED_TRACE(platform::U8(source.GetTableParIndice(i)->ClassName()));
    EXPECT_EQ(Idents(*b.GetTableParIndice(i)), Idents(*source.GetTableParIndice(i)));
  }
  const auto classe = [&](model::queries::TBaseXiVlq& ABase, Cardinal AIdent) {
    return String(ABase.XiClasse()->Get(ABase.XiClasse()->IdentEnNumero(AIdent)).Nom);
  };
  EXPECT_EQ(classe(b, source.XiClasse()->NumeroEnIdent(Brisquet.ClasseRenommee)), Brisquet.NomRenomme);
  EXPECT_EQ(classe(b, source.XiClasse()->NumeroEnIdent(Brisquet.ClasseCreee)), Brisquet.NomCree);
  EXPECT_EQ(b.ParametresPropriete()->ProfesseurProprietaire(), Brisquet.IdentProprietaire);
  EXPECT_NE(Brisquet.IdentProprietaire, 0u);

  const model::params::TParametresBrisquet& p = *b.ParametresBrisquet();
  EXPECT_TRUE(p.GetBaseModifieeParProf());
  EXPECT_EQ(p.GetDateDerniereGenerationBrisquet(), 46000.5);
  EXPECT_EQ(p.GetCompteurIdentBaseDOrigine()->Nombre(), source.ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->Nombre());
  EXPECT_EQ(p.GetCompteurIdentBaseDOrigine()->GetCompteurIdent(source.XiEleve()->ClassName()),
            source.XiEleve()->CompteurIdent());

  // The deleted marks, their references naming the same rows by ident.
  ASSERT_EQ(Brisquet.NotesSupprimees.size(), 2u);
  objectdb::TXiClientServeur_* copiesSource = source.ParametresBrisquet()->GetArticlesSupprimes()->GetArticles(source.XiNoteDEleve());
  objectdb::TXiClientServeur_* copies = p.GetArticlesSupprimes()->GetArticles(b.XiNoteDEleve());
  ASSERT_NE(copiesSource, nullptr);
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(Idents(*copies), Idents(*copiesSource));
  EXPECT_EQ(p.GetArticlesSupprimes()->NombreTables(), 1);
  for (const Cardinal ident : Brisquet.NotesSupprimees) {
    SCOPED_TRACE(ident);
    EXPECT_EQ(b.XiNoteDEleve()->IdentEnNumero(ident), 0u) << "deleted from the rows";
    model::assessment::TypeNoteDEleve avant, apres;
    ASSERT_TRUE(copiesSource->GetContenuArticle_(copiesSource->IdentEnNumero(ident), &avant));
    ASSERT_TRUE(copies->GetContenuArticle_(copies->IdentEnNumero(ident), &apres));
    EXPECT_EQ(apres.Note, avant.Note);
    EXPECT_EQ(b.XiEleve()->NumeroEnIdent(apres.NumeroEleve), source.XiEleve()->NumeroEnIdent(avant.NumeroEleve));
    EXPECT_EQ(b.XiDevoir()->NumeroEnIdent(apres.NumeroDevoir), source.XiDevoir()->NumeroEnIdent(avant.NumeroDevoir));
    EXPECT_NE(apres.NumeroEleve, 0u);
  }

  // Written again by the base that read it: the same file.
  auto g = essai::fe::Formateur();
  ASSERT_FALSE(lue->Net->EcrireBase(g.get()));
  auto relue = BaseBrisquet();
  auto h = essai::Flux(essai::fe::Octets(*g));
  ASSERT_TRUE(core::essai::SansErreur(relue->Net->LireBaseDepuisStream(h.get())));
  objectdb::TXiClientServeur_* encore = relue->Xi->ParametresBrisquet()->GetArticlesSupprimes()->GetArticles(relue->Xi->XiNoteDEleve());
  ASSERT_NE(encore, nullptr);
  EXPECT_EQ(Idents(*encore), Idents(*copiesSource));
}

TEST_F(TeacherFile, OpenedAsTheSchoolsBaseOrThroughTheEditionsListTheFileIsRefusedAndNothingIsLoaded) {
  const String nom = Ecrire("Prof.vlq", Fichier());
  const String attendu = u"Chargement impossible !\r\nLe fichier " + nom +
                         u" est issu de Brisquet, veuillez utiliser Brisquet pour le lire !";
  for (const bool listeBrisquet : {false, true}) {
    SCOPED_TRACE(listeBrisquet ? "the edition's list" : "the school's list");
    auto b = listeBrisquet ? BaseBrisquet() : BaseEcole();
    try {
      core::IgnorerResultat(b->Net->LireBaseDepuisFichiers(nom), u"it raises");
      ADD_FAILURE() << "read";
    } catch (objectdb::EExceptionNet& e) {
      ASSERT_TRUE(e.GetResultat());
      EXPECT_EQ(e.GetResultat()->GetMessage(), attendu) << platform::U8(e.GetResultat()->GetMessage());
    }
    EXPECT_FALSE(b->Net->GetEstChargee());
    EXPECT_EQ(b->Xi->XiClasse()->NombreArticles(), 0u);
  }
}

TEST_F(TeacherFile, CutShortOfAnotherSignatureOrOfAnotherLayoutDigestItIsRefusedWithAReadingErrorAndNothingLoaded) {
  const std::vector<uint8_t> fichier = Fichier();
  const auto bloc = [](std::vector<uint8_t> AFichier) {
    std::vector<uint8_t> r;
    const auto n = static_cast<uint32_t>(AFichier.size());
    for (int i = 0; i < 4; ++i) r.push_back(static_cast<uint8_t>(n >> (8 * i)));
    r.insert(r.end(), AFichier.begin(), AFichier.end());
    return r;
  };
  // The layout item holds the digest of the layout document.
  const std::string empreinte = platform::U8(formats::product::EmpreinteDispositionVlq());
  ASSERT_FALSE(empreinte.empty());
  const auto position = std::search(fichier.begin(), fichier.end(), empreinte.begin(), empreinte.end());
  ASSERT_NE(position, fichier.end());
  std::vector<uint8_t> autreEmpreinte = fichier;
  uint8_t& chiffre = autreEmpreinte[static_cast<size_t>(position - fichier.begin())];
  chiffre = chiffre == '0' ? '1' : '0';
  std::vector<uint8_t> autreSignature = fichier;
  autreSignature[0] = 0x50;  // the school's 0x0B50
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  for (const Cas& c : {Cas{"cut in the header", bloc({fichier.begin(), fichier.begin() + 100})},
                       Cas{"cut in the middle", bloc({fichier.begin(), fichier.begin() + static_cast<std::ptrdiff_t>(fichier.size() / 2)})},
                       Cas{"cut before the end", bloc({fichier.begin(), fichier.end() - 3})},
                       Cas{"another signature", bloc(autreSignature)},
                       Cas{"another layout digest", bloc(autreEmpreinte)}}) {
    SCOPED_TRACE(c.Nom);
    auto b = BaseBrisquet();
    auto f = essai::Flux(c.Octets);
    EXPECT_THROW(core::IgnorerResultat(b->Net->LireBaseDepuisStream(f.get()), u"it raises"), core::EResultat);
    EXPECT_FALSE(b->Net->GetEstChargee());
    EXPECT_EQ(b->Xi->XiClasse()->NombreArticles(), 0u);
    EXPECT_EQ(b->Xi->ParametresBrisquet()->GetArticlesSupprimes()->NombreTables(), 0);
  }
}

}  // namespace VlqImplNetBaseBrisquet_test
}  // namespace basefiles::vlq_impl_net_base_brisquet_test
