// Row keys of the indexes ordered by fields: the keys order records as the
// field comparisons do, and an index that keeps them stays in that order
// through creations, changes, deletions, levels and emptying.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "core/OptionsLibrairies.h"
#include "core/Type_LoginCrypte.h"
#include "objectdb/DescriptionsChamps.h"
#include "objectdb/Index.h"
#include "objectdb/XiClientServeur.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace objectdb::index_cles_lignes_test {

struct TypeLigneCle {
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  Integer Age = 0;
  core::TypeLoginCrypte Login;
  core::TDateTime Date = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLigneCle, Ident, Nom, Prenom, Age, Login, Date)

// Texts of what names hold and what the collator treats apart: case,
// accents (precomposed and combining), ligatures, "l·", symbols, spaces,
// characters beyond Latin-1, the empty text and long texts.
String TexteAuHasard(std::mt19937& gen) {
  static const char16_t* const morceaux[] = {u"a",  u"A",  u"e",  u"é",  u"É",      u"e\u0301", u"œ", u"Œ", u"oe",
                                             u"ß",  u"ss", u"l·", u"l",  u"L",      u"°",       u"1", u"9", u" ",
                                             u"-",  u"'",  u"æ",  u"ł",  u"\u03A9", u"ç",       u"C", u"z", u"\u00A0"};
  const size_t n = sizeof(morceaux) / sizeof(morceaux[0]);
  const unsigned longueur = gen() % 10 == 0 ? 40 + gen() % 40 : gen() % 5;
  String s;
  for (unsigned k = 0; k < longueur; ++k) s += morceaux[gen() % n];
  return s;
}

TypeLigneCle LigneAuHasard(std::mt19937& gen) {
  TypeLigneCle r;
  r.Nom = TexteAuHasard(gen);
  r.Prenom = TexteAuHasard(gen);
  r.Age = static_cast<Integer>(gen() % 7) - 3;
  r.Login = core::ChaineVersLoginCrypte(TexteAuHasard(gen));
  return r;
}

int Signe(int c) { return (c > 0) - (c < 0); }

// The order of two row keys over the fields a comparison on `level` reads.
int ComparerCles(const TypeComparateurChamps& c, const std::string& a, const std::string& b, int level) {
  const int champs = std::min(c.ChampsCle(), c.Champs(level));
  const size_t la = c.FinCle(a, champs), lb = c.FinCle(b, champs);
  const int r = std::memcmp(a.data(), b.data(), std::min(la, lb));
  return r != 0 ? Signe(r) : Signe(static_cast<int>(la) - static_cast<int>(lb));
}

TEST(IndexClesLignes, RowKeysOrderRecordsAsTheFieldComparisonsOnEveryLevel) {
  const TInfosChamps infos(&core::DescriptionDe<TypeLigneCle>());
  std::mt19937 gen(118);
  std::vector<TypeLigneCle> lignes;
  for (int i = 0; i < 400; ++i) lignes.push_back(LigneAuHasard(gen));
  // Neighbours that differ only by case or by the form of an accent.
  lignes.push_back(lignes[0]);
  lignes.back().Nom = core::String(u"ÉLÉ") + lignes[0].Nom;
  lignes.push_back(lignes[0]);
  lignes.back().Nom = core::String(u"e\u0301le\u0301") + lignes[0].Nom;
  struct Cas {
    std::vector<String> champs;
    int champsCle;
  };
  // A text descending, integers and a login in the key; a second text and
  // a floating-point field end it.
  const Cas cas[] = {{{u"!Nom", u"Age", u"Ident", u"Date"}, 3},
                     {{u"Age", u"!Login", u"Ident", u"Nom"}, 3},
                     {{u"Nom", u"!Prenom", u"Age"}, 1}};
  for (const Cas& k : cas) {
    TypeComparateurChamps c;
    c.Initialiser(k.champs, infos);
    ASSERT_EQ(c.ChampsCle(), k.champsCle) << platform::U8(c.ToString());
    std::vector<std::string> cles(lignes.size());
    for (size_t i = 0; i < lignes.size(); ++i) {
      lignes[i].Ident = static_cast<Cardinal>(gen() % 3);
      c.CleLigne(&lignes[i], cles[i], c.ChampsCle());
      ASSERT_EQ(c.FinCle(cles[i], c.ChampsCle()), cles[i].size());
    }
    int egaux = 0;
    for (size_t i = 0; i < lignes.size(); ++i)
      for (size_t j = 0; j < lignes.size(); j += 1 + i % 3)
        for (int level = 1; level <= c.ChampsCle(); ++level) {
          const int attendu = Signe(c.Comparer(&lignes[i], &lignes[j], level));
          ASSERT_EQ(ComparerCles(c, cles[i], cles[j], level), attendu)
              << platform::U8(c.ToString()) << ": rows " << i << " and " << j << " on level " << level;
          egaux += attendu == 0 && i != j;
        }
    EXPECT_GT(egaux, 0) << "some distinct rows are equal on their first fields";
  }
}

TEST(IndexClesLignes, AnAppendedCollationKeyIsTheTextsKeyWithoutZeroBytes) {
  std::mt19937 gen(5);
  for (int i = 0; i < 300; ++i) {
    const String texte = TexteAuHasard(gen);
    std::string cle = "avant";
    platform::AjouterCleSansCasse(texte, cle);
    ASSERT_EQ(cle, "avant" + platform::CleSansCasse(texte)) << platform::U8(texte);
    EXPECT_EQ(cle.find('\0'), std::string::npos) << platform::U8(texte);
  }
}

TEST(IndexClesLignes, OnlyIndexesWithATextInTheirLeadingFieldsKeepRowKeys) {
  const TInfosChamps infos(&core::DescriptionDe<TypeLigneCle>());
  struct Cas {
    std::vector<String> champs;
    int attendus;
  };
  const Cas cas[] = {{{u"Age"}, 0},          {{u"Date", u"Nom"}, 0},         {{u"Age", u"Nom"}, 2},
                     {{u"!Nom", u"Age"}, 2},  {{u"Login"}, 1},               {{u"Nom", u"Date", u"Prenom"}, 1},
                     {{u"Ident", u"Age"}, 0}, {{u"Nom", u"Prenom", u"Age"}, 1}, {{u"Login", u"Age", u"Nom"}, 2}};
  for (const Cas& k : cas) {
    TypeComparateurChamps c;
    c.Initialiser(k.champs, infos);
    EXPECT_EQ(c.ChampsCle(), k.attendus) << platform::U8(c.ToString());
  }
}

class TXiLignesCle : public TXiClientServeur<TypeLigneCle> {
 public:
  TXiLignesCle() {
    FParNom = CreerIndex(true, {u"Nom", u"Prenom", u"Age"}, 2);
    FParPrenomDescendant = CreerIndex(false, {u"!Prenom", u"Nom"}, 3);
    FParAgeNom = CreerIndex(false, {u"Age", u"Nom", u"Date"}, 4);
    FParLogin = CreerIndex(true, {u"Login"}, 5);
  }
  std::vector<TIndexComparaison<TypeLigneCle>*> Indexes() const {
    return {FParNom, FParPrenomDescendant, FParAgeNom, FParLogin};
  }
  TIndexComparaison<TypeLigneCle>* FParNom;
  TIndexComparaison<TypeLigneCle>* FParPrenomDescendant;
  TIndexComparaison<TypeLigneCle>* FParAgeNom;
  TIndexComparaison<TypeLigneCle>* FParLogin;
};

// Each index's own self-check (row keys included) after every placement.
struct TVerificationIndexes {
  TVerificationIndexes() { core::OptionsLibrairies().xi.verifindexes = true; }
  ~TVerificationIndexes() { core::OptionsLibrairies().xi.verifindexes = false; }
};

// The order every index must hold, from the records themselves.
void VerifierOrdres(TXiLignesCle& t) {
  for (TIndexComparaison<TypeLigneCle>* ix : t.Indexes()) {
    auto* champs = static_cast<TIndexComparaisonRTTI<TypeLigneCle>*>(ix);
    TCardinalDynArray attendus;
    for (Cardinal n = 1; n <= t.PlusGrandNumero(); ++n)
      if (t.Lire(n)) attendus.push_back(n);
    std::stable_sort(attendus.begin(), attendus.end(), [&](Cardinal a, Cardinal b) {
      const int c = champs->FComparateur.Comparer(t.Lire(a), t.Lire(b), 0);
      return c != 0 ? c < 0 : a < b;
    });
    ASSERT_EQ(ix->NumerosArticles(), attendus) << platform::U8(ix->ToString());
    for (Cardinal n : attendus) {
      const Cardinal trouve = ix->TrouverNumero(*t.Lire(n));
      ASSERT_NE(trouve, 0u);
      EXPECT_EQ(champs->FComparateur.Comparer(t.Lire(trouve), t.Lire(n), 0), 0);
    }
  }
}

// Whether a unique index already holds a record equal to `r` (another than `numero`).
bool Doublon(TXiLignesCle& t, const TypeLigneCle& r, Cardinal numero) {
  for (TIndexComparaison<TypeLigneCle>* ix : {t.FParNom, t.FParLogin}) {
    const auto& c = static_cast<TIndexComparaisonRTTI<TypeLigneCle>*>(ix)->FComparateur;
    for (Cardinal n = 1; n <= t.PlusGrandNumero(); ++n)
      if (n != numero && t.Lire(n) && c.Comparer(t.Lire(n), &r, 0) == 0) return true;
  }
  return false;
}

TEST(IndexClesLignes, IndexesKeepTheRecordsOrderThroughChangesLevelsAndRollbacks) {
  TVerificationIndexes verification;
  TXiLignesCle t;
  std::mt19937 gen(2027);
  int niveaux = 0, refus = 0, annulations = 0;
  for (int etape = 0; etape < 900; ++etape) {
    const unsigned quoi = gen() % 10;
    const TCardinalDynArray numeros = t.NumerosArticles();
    if (quoi < 4 || numeros.empty()) {
      TypeLigneCle r = LigneAuHasard(gen);
      r.Ident = t.GetIdentValide();
      const bool doublon = Doublon(t, r, 0);
      const Cardinal n = t.CreerArticle(r);
      ASSERT_EQ(n == 0, doublon) << "step " << etape;
      refus += doublon;
    } else if (quoi < 7) {
      const Cardinal n = numeros[gen() % numeros.size()];
      TypeLigneCle r = *t.Lire(n);
      // A case change keeps the key; other changes move the record.
      if (gen() % 3 == 0) r.Nom = platform::EnMajuscules(r.Nom);
      else if (gen() % 2) r.Nom = TexteAuHasard(gen);
      else r.Login = core::ChaineVersLoginCrypte(TexteAuHasard(gen));
      r.Age = static_cast<Integer>(gen() % 7) - 3;
      const bool doublon = Doublon(t, r, n);
      ASSERT_EQ(t.ModifierArticle(n, r), !doublon) << "step " << etape;
    } else if (quoi < 8) {
      ASSERT_TRUE(t.DetruireArticle(numeros[gen() % numeros.size()]));
    } else if (quoi < 9 && niveaux < 3) {
      t.InitTransaction();
      ++niveaux;
    } else if (niveaux > 0) {
      if (gen() % 2) {
        t.Commit();
      } else {
        t.Rollback();
        ++annulations;
      }
      --niveaux;
    }
    if (etape % 30 == 0 || quoi >= 8) VerifierOrdres(t);
  }
  while (niveaux-- > 0) t.Rollback();
  VerifierOrdres(t);
  EXPECT_GT(refus, 0);
  EXPECT_GT(annulations, 0);
}

TEST(IndexClesLignes, TwoEncodingsOfOneLoginAreOneKeyOfTheUniqueIndex) {
  TXiLignesCle t;
  TypeLigneCle a;
  a.Ident = t.GetIdentValide();
  a.Nom = u"Durand";
  a.Login = core::ChaineVersLoginCrypte(u"prof.élise");
  ASSERT_NE(t.CreerArticle(a), 0u);
  TypeLigneCle b = a;
  b.Ident = t.GetIdentValide();
  b.Nom = u"Martin";
  b.Login = core::ChaineVersLoginCrypte(u"PROF.ÉLISE");
  ASSERT_NE(a.Login.FValeurCryptee, b.Login.FValeurCryptee) << "each encoding has its own keystream";
  EXPECT_EQ(t.CreerArticle(b), 0u);
  EXPECT_EQ(t.FParLogin->TrouverNumero(b), 1u);
}

TEST(IndexClesLignes, RecordsDeletedInsideALevelComeBackOnRollbackAndChangesDoNotGrowTheKeys) {
  TVerificationIndexes verification;
  TXiLignesCle t;
  std::mt19937 gen(7);
  for (int i = 0; i < 200; ++i) {
    TypeLigneCle r = LigneAuHasard(gen);
    r.Ident = t.GetIdentValide();
    t.CreerArticle(r);
  }
  const TCardinalDynArray avant = t.FParNom->NumerosArticles();
  ASSERT_FALSE(avant.empty());
  t.InitTransaction();
  for (Cardinal n : avant) ASSERT_TRUE(t.DetruireArticle(n));
  EXPECT_EQ(t.FParNom->Count(), 0u);
  t.Rollback();
  EXPECT_EQ(t.FParNom->NumerosArticles(), avant);
  VerifierOrdres(t);
  // One record renamed many times outside any level: the keys of its old
  // names are dropped as they go.
  core::OptionsLibrairies().xi.verifindexes = false;
  const Cardinal n = avant.front();
  const size_t memoire = t.FParNom->MemoireOctets();
  for (int i = 0; i < 20000; ++i) {
    TypeLigneCle r = *t.Lire(n);
    r.Nom = u"renommé " + platform::U16(std::to_string(i));
    ASSERT_TRUE(t.ModifierArticle(n, r));
  }
  EXPECT_LT(t.FParNom->MemoireOctets(), memoire + (size_t{1} << 18));
  VerifierOrdres(t);
}

}  // namespace objectdb::index_cles_lignes_test
