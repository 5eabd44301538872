#include "model/queries/NomsAlleges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "core/Chaines.h"
#include "platform/Texte.h"
#include "model/queries/EssaiContacts_test.h"

namespace model::queries::noms_alleges_test {
namespace {

namespace s = model::shared;
using objectdb::TCardinalDynArray;

// Names that meet once lightened, case and accents ignored, some through the
// comparison's table and some through the collator (accents, ligatures,
// combining marks), with a few that meet none of the others.
const std::vector<String>& Noms() {
  static const std::vector<String> noms = {
      u"Le Goff",  u"LEGOFF",   u"le-goff", u"Le Goffe", u"Müller", u"MULLER", u"Mul ler", u"Œuvre",
      u"OEUVRE",   u"Straße",   u"STRASSE", u"E\u0301tienne",      u"Étienne", u"ETIENNE", u"Da Silva",
      u"Dasilva",  u"N'Diaye",  u"NDIAYE",  u"Zoé",     u"zoe",    u"Ζωή",     u"",
  };
  return noms;
}
const std::vector<String>& Prenoms() {
  static const std::vector<String> prenoms = {u"Anne", u"ANNE", u"Anne-Marie", u"annemarie", u"Hélène", u"HELENE", u"Jo"};
  return prenoms;
}

// The rule itself, row by row.
String SansBlancsNiTirets(String ATexte) {
  std::erase_if(ATexte, [](char16_t c) { return c == u' ' || c == u'\t' || c == u'-'; });
  return ATexte;
}
bool Meme(const String& A, const String& B) {
  return core::ComparerSansCasseNiAccents(SansBlancsNiTirets(A), SansBlancsNiTirets(B)) == 0;
}

TEST(LooseNameHash, EqualForNamesThatMeetApartOtherwise) {
  const std::vector<String>& noms = Noms();
  for (const String& a : noms)
    for (const String& b : noms) {
      const String la = SansBlancsNiTirets(a), lb = SansBlancsNiTirets(b);
      EXPECT_EQ(noms_alleges::Hachage(la, u"ANNE") == noms_alleges::Hachage(lb, u"anne"), Meme(a, b))
          << platform::U8(a) << " / " << platform::U8(b);
    }
  // The two names do not run into each other.
  EXPECT_NE(noms_alleges::Hachage(u"AB", u"C"), noms_alleges::Hachage(u"A", u"BC"));
}

// A person table under seeded random creations, renamings, deletions,
// emptyings and rolled-back transactions; after each step every name pair
// is asked until the lookup answers from its hash, each answer checked
// against the rows read by hand. A change the lookup did not hear of
// leaves its hash answering the rows of before.
template <class X, class T>
struct TTable {
  X* Table;
  std::function<Cardinal(const String&, const String&)> Creer;
  std::function<void(T&, const String&, const String&)> Nommer;
  std::function<String(const T&)> NomDe, PrenomDe;
  std::function<TCardinalDynArray(const String&, const String&)> Chercher;
};

template <class X, class T>
void Verifier(const TTable<X, T>& ATable, const char* AEtape, int APas) {
  for (int passe = 0; passe < 1; ++passe)
    for (const String& nom : Noms())
      for (const String& prenom : Prenoms()) {
        TCardinalDynArray attendus;
        for (Cardinal n : *ATable.Table) {
          const T& l = *ATable.Table->Lire(n);
          if (Meme(ATable.NomDe(l), nom) && Meme(ATable.PrenomDe(l), prenom)) attendus.push_back(n);
        }
        ASSERT_EQ(ATable.Chercher(nom, prenom), attendus)
            << AEtape << " at step " << APas << ", pass " << passe << ": " << platform::U8(nom) << " "
            << platform::U8(prenom);
      }
}

template <class X, class T>
void ParcourirLesChangements(const TTable<X, T>& ATable) {
  std::mt19937 alea(118);
  const auto au_hasard = [&](const std::vector<String>& AListe) { return AListe[alea() % AListe.size()]; };
  const auto une_ligne = [&]() -> Cardinal {
    TCardinalDynArray lignes;
    for (Cardinal n : *ATable.Table) lignes.push_back(n);
    return lignes.empty() ? 0 : lignes[alea() % lignes.size()];
  };
  const auto renommer = [&](Cardinal ANumero) {
    T l = *ATable.Table->Lire(ANumero);
    ATable.Nommer(l, au_hasard(Noms()), au_hasard(Prenoms()));
    ATable.Table->ModifierArticle(ANumero, l);
  };
  // A change of each kind but emptying, at random.
  const auto changer = [&] {
    const Cardinal n = une_ligne();
    switch (n == 0 ? 0 : alea() % 4) {
      case 0:
      case 1: ATable.Creer(au_hasard(Noms()), au_hasard(Prenoms())); return "created";
      case 2: renommer(n); return "renamed";
      default: ATable.Table->DetruireArticle(n); return "deleted";
    }
  };
  for (int i = 0; i < 40; ++i) ATable.Creer(au_hasard(Noms()), au_hasard(Prenoms()));
  Verifier(ATable, "filled", 0);
  for (int pas = 1; pas <= 60 && !::testing::Test::HasFatalFailure(); ++pas) {
    const unsigned genre = alea() % 10;
    if (genre < 6) {
      Verifier(ATable, changer(), pas);
    } else if (genre < 9) {
      // Asked inside the transaction until the hash holds its changes.
      ATable.Table->InitTransaction();
      for (unsigned k = 0; k < 1 + alea() % 3; ++k) changer();
      Verifier(ATable, "in a transaction", pas);
      ATable.Table->Rollback();
      Verifier(ATable, "rolled back", pas);
    } else {
      ATable.Table->Vider();
      Verifier(ATable, "emptied", pas);
      for (int k = 0; k < 20; ++k) ATable.Creer(au_hasard(Noms()), au_hasard(Prenoms()));
      Verifier(ATable, "filled again", pas);
    }
  }
}

class LooseNameLookups : public ::testing::Test, protected essai::TContacts {};

TEST_F(LooseNameLookups, GuardiansFollowEveryChangeAndRollback) {
  ParcourirLesChangements(TTable<s::TXiResponsable, s::TypeResponsable>{
      Responsables, [this](const String& N, const String& P) { return Responsable(N, P); },
      [](s::TypeResponsable& r, const String& N, const String& P) {
        r.Nom = N;
        r.Prenoms = P;
      },
      [](const s::TypeResponsable& r) { return r.Nom; }, [](const s::TypeResponsable& r) { return r.Prenoms; },
      [this](const String& N, const String& P) { return RequetesPersonne.NumerosResponsableDeNomEtPrenomAllege(N, P); }});
}

TEST_F(LooseNameLookups, TeachersFollowEveryChangeAndRollback) {
  ParcourirLesChangements(TTable<s::TXiProfesseur, s::TypeProfesseur>{
      Professeurs, [this](const String& N, const String& P) { return Professeur(N, P); },
      [](s::TypeProfesseur& p, const String& N, const String& P) {
        p.Nom = N;
        p.Prenom = P;
      },
      [](const s::TypeProfesseur& p) { return p.Nom.TexteSansControle(); },
      [](const s::TypeProfesseur& p) { return p.Prenom.TexteSansControle(); },
      [this](const String& N, const String& P) { return RequetesPersonne.NumerosProfesseurDeNomEtPrenomAllege(N, P); }});
}

TEST_F(LooseNameLookups, StaffAndInspectorsFollowEveryChangeAndRollback) {
  ParcourirLesChangements(TTable<s::TXiPersonnel, s::TypePersonnel>{
      Personnels, [this](const String& N, const String& P) { return Personnel(N, P); },
      [](s::TypePersonnel& p, const String& N, const String& P) {
        p.Nom = N;
        p.Prenom = P;
      },
      [](const s::TypePersonnel& p) { return p.Nom; }, [](const s::TypePersonnel& p) { return p.Prenom; },
      [this](const String& N, const String& P) { return RequetesPersonne.NumerosPersonnelsDeNomEtPrenomAllege(N, P); }});
  ParcourirLesChangements(TTable<s::TXiInspecteurPedagogique, s::TypeInspecteurPedagogique>{
      Inspecteurs, [this](const String& N, const String& P) { return Inspecteur(N, P); },
      [](s::TypeInspecteurPedagogique& p, const String& N, const String& P) {
        p.Nom = N;
        p.Prenom = P;
      },
      [](const s::TypeInspecteurPedagogique& p) { return p.Nom; },
      [](const s::TypeInspecteurPedagogique& p) { return p.Prenom; },
      [this](const String& N, const String& P) {
        return RequetesPersonne.NumerosInspecteursDeNomEtPrenomAllege(N, P);
      }});
}

}  // namespace
}  // namespace model::queries::noms_alleges_test
