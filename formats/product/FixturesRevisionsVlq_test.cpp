// The fixture bases of the product layout's revisions (revisions/): each
// was written once, by the build of its revision, from the rows of
// RemplirFixture; each must still load, with every row equal.
//
// QUORVEL_ECRIRE_FIXTURE_DISPOSITION=1 writes the fixture of the latest
// revision when it is missing (never over an existing one: a fixture is
// history).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/EssaiResultat_test.h"
#include "formats/product/DispositionVlq.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "objectdb/References.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"

namespace formats::product::fixtures_revisions_vlq_test {
namespace {

using essai::TBaseVlqEssai;
namespace fs = std::filesystem;

constexpr Cardinal kRangeesFixture = 3;

// A static array of ordinals that holds no reference.
bool TableauRemplissable(const objectdb::TXiClientServeur_& AXi, const core::TChampDescription& AChamp) {
  const core::TDescriptionType& t = *AChamp.Type;
  if (t.Genre != core::TTypeKind::tkArray || !t.TypeElement || !t.TypeElement->EstOrdinal()) return false;
  for (const auto& r : AXi.Referencements()) {
    const auto o = static_cast<Integer>(r->FChamp->FOffset);
    if (o >= AChamp.Offset && o < AChamp.Offset + t.Taille) return false;
  }
  return true;
}

// The fixture's rows: kRangeesFixture rows in every product table, each
// field as essai::RemplirChamp fills it, texts with accents, the static
// arrays of ordinals element by element, the enciphered blocks with given
// bytes, each reference to the k-th row of its table.
void RemplirFixture(model::queries::TBaseXiVlq& ABase) {
  essai::RemplirTables(ABase, kRangeesFixture,
                       [](objectdb::TXiClientServeur_& xi, const core::TChampDescription& c, void* a, Cardinal k) {
    if (!c.Type) return;
    essai::RemplirChamp(c, a, k);
    void* p = static_cast<uint8_t*>(a) + c.Offset;
    if (c.Type->Genre == core::TTypeKind::tkUString) *static_cast<String*>(p) += u" é€";
    // The enciphered blocks are drawn at random when made: given bytes instead.
    if (c.Type->Nom == u"TypeLoginCrypte" || c.Type->Nom == u"TypeMotDePasseCrypte")
      for (Integer i = 0; i < c.Type->Taille; ++i)
        static_cast<uint8_t*>(p)[i] = static_cast<uint8_t>(k * 31 + static_cast<Cardinal>(i));
    if (TableauRemplissable(xi, c)) {
      const core::TDescriptionType& e = *c.Type->TypeElement;
      const core::Int64 etendue = e.Max - e.Min + 1;
      for (Integer i = 0; i < c.Type->NombreElements; ++i) {
        const core::Int64 v = etendue > 0 ? e.Min + static_cast<core::Int64>(k + i) % etendue : k + i;
        e.EcrireOrdinal(static_cast<uint8_t*>(p) + i * e.Taille, e.NomsValeurs.empty() || !e.NomValeur(v).empty() ? v : e.Min);
      }
    }
  });
}

// A field's value in its serializer's form: equal values, equal bytes.
std::vector<uint8_t> FormeStockee(const core::TDescriptionType& AType, const void* AValeur) {
  const auto s = core::CreerSerialisateurParametre(&AType);
  auto f = essai::Formateur();
  s->SerialisateurNatif()->Ecrire(AValeur, *f, true);
  return essai::Octets(*f);
}

fs::path DossierFixtures() {
  const char* source = std::getenv("QUORVEL_SOURCE");
  return fs::path(source ? source : ".") / "formats/product/revisions";
}

fs::path FixtureDeRevision(Integer ARevision) {
  char nom[32];
  std::snprintf(nom, sizeof nom, "revision-%03d.vlq", ARevision);
  return DossierFixtures() / nom;
}

// A working folder, removed with it.
struct TDossierTemporaire {
  fs::path Chemin = fs::temp_directory_path() / ("fixtures_vlq_" + std::to_string(::getpid()));
  TDossierTemporaire() { fs::create_directories(Chemin); }
  ~TDossierTemporaire() {
    std::error_code e;
    fs::remove_all(Chemin, e);
  }
};

// The layout revision this build writes.
Integer RevisionCourante() { return RevisionsDispositionVlq().Derniere(); }

// How a current field compares with the fixture of an earlier revision: as
// the recipe made it when that revision stored it alike, as a new row holds
// it when it came later; a changed one is the conversion tests' concern.
enum class Comparaison { recette, rangeeNeuve, aucune };
Comparaison ComparaisonDe(const objectdb::TXiClientServeur_& AXi, const core::TChampDescription& AChamp,
                          const std::vector<TChampDispositionVlq>& AAncien) {
  for (const TChampDispositionVlq& c : AAncien)
    if (c.Nom == AChamp.Nom) {
      // A plain value then, a reference now: dropped on reading.
      if (!c.Reference)
        for (const auto& r : AXi.Referencements())
          if (r->FChamp->FOffset == AChamp.Offset) return Comparaison::rangeeNeuve;
      return c.Type == AChamp.Type->Nom && c.Taille == core::TailleDeclaree(*AChamp.Type) ? Comparaison::recette
                                                                                           : Comparaison::aucune;
    }
  // A new row's enciphered blocks are drawn at random.
  if (AChamp.Type->Nom == u"TypeLoginCrypte" || AChamp.Type->Nom == u"TypeMotDePasseCrypte") return Comparaison::aucune;
  return Comparaison::rangeeNeuve;
}

TEST(LayoutRevisionFixtures, TheLatestRevisionsFixtureIsWrittenOnRequest) {
  const fs::path cible = FixtureDeRevision(RevisionCourante());
  if (!std::getenv("QUORVEL_ECRIRE_FIXTURE_DISPOSITION") || fs::exists(cible)) {
    EXPECT_TRUE(fs::exists(cible)) << cible << " is missing: write it with QUORVEL_ECRIRE_FIXTURE_DISPOSITION=1";
    return;
  }
  TDossierTemporaire dossier;
  TBaseVlqEssai e;
  ASSERT_TRUE(core::essai::SansErreur(e.Net->CreerBaseMemoire(false)));
  RemplirFixture(*e.Xi);
  const fs::path fichier = dossier.Chemin / "fixture.vlq";
  ASSERT_TRUE(core::essai::SansErreur(e.Net->CreerFichiersBase(platform::U16(fichier.string()))));
  e.Net->FermerBase();
  fs::create_directories(DossierFixtures());
  fs::copy_file(fichier, cible);
}

TEST(LayoutRevisionFixtures, EachRevisionsFixtureLoadsWithEveryRowEqual) {
  TBaseVlqEssai attendu;
  ASSERT_TRUE(core::essai::SansErreur(attendu.Net->CreerBaseMemoire(true)));
  RemplirFixture(*attendu.Xi);
  for (Integer revision = 1; revision <= RevisionCourante(); ++revision) {
    SCOPED_TRACE("revision " + std::to_string(revision));
    const fs::path fixture = FixtureDeRevision(revision);
    ASSERT_TRUE(fs::exists(fixture)) << fixture;
    TDossierTemporaire dossier;
    const fs::path copie = dossier.Chemin / "fixture.vlq";
    fs::copy_file(fixture, copie);
    TBaseVlqEssai lu;
    ASSERT_TRUE(core::essai::SansErreur(lu.Net->LireBaseDepuisFichiers(platform::U16(copie.string()))));
    EXPECT_EQ(lu.Net->RevisionLue(), revision);
    for (const TTableRegistreVlq& t : RegistreTablesVlq()) {
      SCOPED_TRACE(platform::U8(t.Nom));
      objectdb::TXiClientServeur_* a = attendu.Table(t);
      objectdb::TXiClientServeur_* l = lu.Table(t);
      const auto ancien = RevisionsDispositionVlq().Champs(revision, NomStockeVlq(t));
      // A table made since, or finished since it was a placeholder: empty.
      if (!ancien || (TablePlaceholderALaRevision(NomStockeVlq(t), revision) &&
                      *ancien != *RevisionsDispositionVlq().Champs(RevisionCourante(), NomStockeVlq(t)))) {
        EXPECT_EQ(l->NombreArticles(), 0u);
        continue;
      }
      void* neuve = l->AllouerBufferTemporaire();
      l->InitialiserArticle_(neuve);
      const platform::GardeSortie liberer([&] { l->LibererBufferTemporaire(neuve); });
      ASSERT_EQ(l->NombreArticles(), a->NombreArticles());
      EXPECT_EQ(l->CompteurIdent(), a->CompteurIdent());
      for (Cardinal n = 1; n <= a->PlusGrandNumero(); ++n) {
        const void* ra = a->Contenu(n);
        const void* rl = l->Contenu(n);
        ASSERT_EQ(ra == nullptr, rl == nullptr) << "row " << n;
        if (!ra) continue;
        for (const core::TChampDescription& c : t.Enregistrement().Champs) {
          if (!c.Type) continue;
          const Comparaison comparaison = ComparaisonDe(*l, c, *ancien);
          if (comparaison == Comparaison::aucune) continue;
          const void* source = comparaison == Comparaison::recette ? ra : neuve;
          EXPECT_EQ(FormeStockee(*c.Type, static_cast<const uint8_t*>(rl) + c.Offset),
                    FormeStockee(*c.Type, static_cast<const uint8_t*>(source) + c.Offset))
              << "row " << n << " field " << platform::U8(c.Nom);
        }
      }
    }
    lu.Net->FermerBase();
  }
}

}  // namespace
}  // namespace formats::product::fixtures_revisions_vlq_test
