// A creation outside any level takes a shorter road than one inside a level;
// both must leave the same table, tell the hooks the same things in the same
// order, and fall back to the general road whenever the state asks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "objectdb/FenetreArticles.h"
#include "objectdb/Transactions.h"
#include "objectdb/Xi.h"
#include "objectdb/XiClientServeur.h"

namespace objectdb::xi_creation_test {
namespace XiCreation_test {

using core::Cardinal;
using core::Integer;

// Padding between a and b, and after c.
struct TypeTrivial {
  uint8_t a = 0;
  uint32_t b = 0;
  uint16_t c = 0;
};

struct TypeGere {
  Integer n = 0;
  core::String texte;
};

class TXiEssai : public TXi {
 public:
  template <class T>
  explicit TXiEssai(T*) : TXi(TypeGestionContenuArticle::De<T>()) {}
  using TXi::FArticles;
};

// Writes every creation call into a shared log; can refuse one number, or
// ask its table for a transaction level from inside AvantCreation.
class THookJournal : public THookXi {
 public:
  THookJournal(std::string nom, std::vector<std::string>& journal) : FNom(std::move(nom)), FJournal(journal) {}
  bool AvantCreation(Cardinal numero, const void*) override {
    FJournal.push_back(FNom + " avant " + std::to_string(numero));
    if (FAction) FAction(numero);
    if (numero == FDemanderNiveauA) {
      FDemanderNiveauA = 0;
      TableDuHook()->InitTransaction();
    }
    if (numero == FRefuser) {
      FRefuser = 0;
      return false;
    }
    return true;
  }
  void ApresCreation(Cardinal numero) override { FJournal.push_back(FNom + " apres " + std::to_string(numero)); }
  Cardinal FRefuser = 0;
  Cardinal FDemanderNiveauA = 0;
  std::function<void(Cardinal)> FAction;

 private:
  std::string FNom;
  std::vector<std::string>& FJournal;
};

// One step of a scenario: create a row of key k, or delete number k.
struct TypeEtape {
  bool creer;
  Integer k;
};

// What a table shows after a scenario: per number, its presence and stored
// bytes (padding included) or text; the results; the hooks' log.
struct TypeEtat {
  std::vector<std::string> lignes;
  std::vector<Cardinal> resultats;
  std::vector<std::string> journal;
  Cardinal nombre = 0;
  Cardinal plusGrand = 0;
  std::vector<uint32_t> trous;
  bool operator==(const TypeEtat&) const = default;
};

void PrintTo(const TypeEtat& e, std::ostream* os) {
  auto liste = [os](const char* nom, const auto& v) {
    *os << "\n  " << nom << ":";
    for (const auto& x : v) *os << " " << x;
  };
  liste("lignes", e.lignes);
  liste("resultats", e.resultats);
  liste("journal", e.journal);
  liste("trous", e.trous);
  *os << "\n  nombre " << e.nombre << ", plus grand " << e.plusGrand;
}

std::string Octets(const void* p, size_t n) {
  std::string r;
  for (size_t i = 0; i < n; ++i) r += std::to_string(static_cast<const uint8_t*>(p)[i]) + ",";
  return r;
}

// Runs the steps on a new table with two hooks, optionally inside one level
// committed at the end (every creation then takes the general road).
template <class T>
TypeEtat Executer(const std::vector<TypeEtape>& etapes, bool dansUnNiveau, void (*remplir)(T&, Integer),
                  const std::function<std::string(const T&)>& texte, Cardinal refuser = 0) {
  TypeEtat e;
  TXiEssai xi(static_cast<T*>(nullptr));
  THookJournal h1("h1", e.journal), h2("h2", e.journal);
  xi.AjouterHook(&h1);
  xi.AjouterHook(&h2);
  h2.FRefuser = refuser;
  if (dansUnNiveau) xi.InitTransaction();
  for (const TypeEtape& s : etapes) {
    if (s.creer) {
      // The caller's padding is not zero: the stored row must show the same
      // bytes whichever road it took.
      alignas(T) unsigned char tampon[sizeof(T)];
      std::memset(tampon, 0xAB, sizeof(tampon));
      T* l = new (tampon) T;
      remplir(*l, s.k);
      const Cardinal n = xi.CreerArticle_Untyped(l);
      l->~T();
      e.resultats.push_back(n);
      e.resultats.push_back(static_cast<Cardinal>(xi.FResultat));
      e.resultats.push_back(xi.FIndexErreur == &h2 ? 2 : xi.FIndexErreur ? 1 : 0);
    } else {
      e.resultats.push_back(xi.DetruireArticle(static_cast<Cardinal>(s.k)) ? 1 : 0);
    }
  }
  if (dansUnNiveau) xi.Commit();
  e.nombre = xi.NombreArticles();
  e.plusGrand = xi.PlusGrandNumero();
  e.trous = xi.Trous().Items();
  for (Cardinal n = 1; n <= static_cast<Cardinal>(xi.FArticles.Count()); ++n) {
    const TArticleXi_* a = xi.GetArticle_(n);
    if (!a) {
      e.lignes.push_back("-");
      continue;
    }
    EXPECT_EQ(a->FNumero, n);
    const auto* c = static_cast<const T*>(xi.Contenu(n));
    e.lignes.push_back(std::to_string(a->FNumero) + ":" + texte(*c));
  }
  return e;
}

void LigneTriviale(TypeTrivial& l, Integer k) {
  l.a = static_cast<uint8_t>(k);
  l.b = static_cast<uint32_t>(k * 1000);
  l.c = static_cast<uint16_t>(k + 7);
}
std::string TexteTrivial(const TypeTrivial& l) { return Octets(&l, sizeof(l)); }

void LigneGeree(TypeGere& l, Integer k) {
  l.n = k;
  l.texte = u"ligne " + core::String(static_cast<size_t>(k % 5 + 1), u'x');
}
std::string TexteGere(const TypeGere& l) {
  return std::to_string(l.n) + "/" + std::string(l.texte.begin(), l.texte.end());
}

const struct {
  const char* nom;
  std::vector<TypeEtape> etapes;
  Cardinal refuser;
  std::vector<Cardinal> numeros;  // the numbers the creations get, in order (0: refused)
} kCas[] = {
    {"in order", {{true, 1}, {true, 2}, {true, 3}, {true, 4}}, 0, {1, 2, 3, 4}},
    {"holes first, lowest first", {{true, 1}, {true, 2}, {true, 3}, {true, 4}, {true, 5}, {false, 2}, {false, 4},
                                   {true, 6}, {true, 7}, {true, 8}}, 0, {1, 2, 3, 4, 5, 2, 4, 6}},
    {"highest deleted, its slot reused", {{true, 1}, {true, 2}, {true, 3}, {false, 3}, {true, 4}, {true, 5}}, 0,
     {1, 2, 3, 3, 4}},
    {"highest deleted with the holes below it", {{true, 1}, {true, 2}, {true, 3}, {true, 4}, {false, 2},
                                                 {false, 3}, {false, 4}, {true, 5}, {true, 6}}, 0, {1, 2, 3, 4, 2, 3}},
    {"a refusal leaves the number free", {{true, 1}, {true, 2}, {true, 3}, {true, 4}}, 3, {1, 2, 0, 3}},
    {"everything deleted then filled again", {{true, 1}, {true, 2}, {false, 1}, {false, 2}, {true, 3}, {true, 4},
                                              {true, 5}}, 0, {1, 2, 1, 2, 3}},
};

std::vector<Cardinal> Numeros(const TypeEtat& e, const std::vector<TypeEtape>& etapes) {
  std::vector<Cardinal> r;
  size_t i = 0;
  for (const TypeEtape& s : etapes) {
    if (s.creer) {
      r.push_back(e.resultats[i]);
      i += 3;
    } else {
      ++i;
    }
  }
  return r;
}

TEST(XiCreation, OutsideALevelTheTableEndsAsInsideOneCommitted) {
  for (const auto& cas : kCas) {
    const TypeEtat direct =
        Executer<TypeTrivial>(cas.etapes, false, LigneTriviale, TexteTrivial, cas.refuser);
    const TypeEtat general =
        Executer<TypeTrivial>(cas.etapes, true, LigneTriviale, TexteTrivial, cas.refuser);
    EXPECT_EQ(direct, general) << cas.nom;
    EXPECT_EQ(Numeros(direct, cas.etapes), cas.numeros) << cas.nom;

    const TypeEtat directGere = Executer<TypeGere>(cas.etapes, false, LigneGeree, TexteGere, cas.refuser);
    const TypeEtat generalGere = Executer<TypeGere>(cas.etapes, true, LigneGeree, TexteGere, cas.refuser);
    EXPECT_EQ(directGere, generalGere) << cas.nom;
    EXPECT_EQ(Numeros(directGere, cas.etapes), cas.numeros) << cas.nom;
  }
}

TEST(XiCreation, HooksAreToldInTheirOrderAndARefusalStopsThem) {
  const TypeEtat e = Executer<TypeTrivial>({{true, 1}, {true, 2}}, false, LigneTriviale, TexteTrivial, 2);
  // The second hook refuses the second row: the first was told, no one hears after.
  const std::vector<std::string> attendu = {"h1 avant 1", "h2 avant 1", "h1 apres 1", "h2 apres 1",
                                            "h1 avant 2", "h2 avant 2"};
  EXPECT_EQ(e.journal, attendu);
  EXPECT_EQ(e.resultats, (std::vector<Cardinal>{1, static_cast<Cardinal>(TXi::kCree), 0, 0,
                                                static_cast<Cardinal>(TXi::kCreationRefusee), 2}));
  EXPECT_EQ(e.nombre, 1u);
  EXPECT_EQ(e.lignes, Executer<TypeTrivial>({{true, 1}}, true, LigneTriviale, TexteTrivial).lignes);
}

// A hook that adds or removes hooks while it is told: the walk sees the list
// as it is at each step, as a walk by position does.
TEST(XiCreation, HooksChangedDuringACreationAreSeenAtTheNextStep) {
  std::vector<std::string> journal;
  TXiEssai xi(static_cast<TypeTrivial*>(nullptr));
  THookJournal h1("h1", journal), h2("h2", journal), h3("h3", journal), h4("h4", journal);
  for (THookJournal* h : {&h1, &h2, &h3}) xi.AjouterHook(h);
  h1.FAction = [&](Cardinal numero) {
    if (numero == 2) xi.EnleverHook(&h2);
    if (numero == 3) xi.AjouterHook(&h4);
  };
  // Removing itself: the one after it moves into its place and is skipped.
  h3.FAction = [&](Cardinal numero) {
    if (numero == 4) xi.EnleverHook(&h3);
  };
  h4.FRefuser = 5;
  for (Integer k = 1; k <= 5; ++k) {
    TypeTrivial l;
    LigneTriviale(l, k);
    xi.CreerArticle_Untyped(&l);
  }
  const std::vector<std::string> attendu = {
      "h1 avant 1", "h2 avant 1", "h3 avant 1", "h1 apres 1", "h2 apres 1", "h3 apres 1",  //
      "h1 avant 2", "h3 avant 2", "h1 apres 2", "h3 apres 2",                              //
      "h1 avant 3", "h3 avant 3", "h4 avant 3", "h1 apres 3", "h3 apres 3", "h4 apres 3",  //
      "h1 avant 4", "h3 avant 4", "h1 apres 4", "h4 apres 4",                              //
      "h1 avant 5", "h4 avant 5"};
  EXPECT_EQ(journal, attendu);
  EXPECT_EQ(xi.NombreArticles(), 4u);
  xi.EnleverHook(&h1);
  xi.EnleverHook(&h4);
}

// A level asked for by a hook while a row is being created holds that row:
// a rollback takes it back, and the rows before it stay.
TEST(XiCreation, ALevelAskedDuringTheCreationHoldsTheRow) {
  std::vector<std::string> journal;
  TXiEssai xi(static_cast<TypeTrivial*>(nullptr));
  THookJournal h("h", journal);
  xi.AjouterHook(&h);
  h.FDemanderNiveauA = 3;
  for (Integer k = 1; k <= 4; ++k) {
    TypeTrivial l;
    LigneTriviale(l, k);
    EXPECT_EQ(xi.CreerArticle_Untyped(&l), static_cast<Cardinal>(k));
  }
  EXPECT_TRUE(xi.EnTransaction());
  xi.Rollback();
  EXPECT_FALSE(xi.EnTransaction());
  EXPECT_EQ(xi.NombreArticles(), 2u);
  EXPECT_EQ(xi.PlusGrandNumero(), 2u);
  EXPECT_TRUE(xi.Existe(2));
  EXPECT_FALSE(xi.Existe(3));
  EXPECT_FALSE(xi.Existe(4));
  TypeTrivial l;
  LigneTriviale(l, 9);
  EXPECT_EQ(xi.CreerArticle_Untyped(&l), 3u);
}

// A base level opened after the table joined it is seen by the next creation.
TEST(XiCreation, ABaseLevelOpenedSinceHoldsTheNextRow) {
  TNiveauxTransactionBase niveaux;
  TXiEssai xi(static_cast<TypeTrivial*>(nullptr));
  xi.AttacherNiveauxBase(&niveaux);
  TypeTrivial l1;
  LigneTriviale(l1, 1);
  EXPECT_EQ(xi.CreerArticle_Untyped(&l1), 1u);
  const Cardinal niveau = niveaux.Ouvrir();
  TypeTrivial l2;
  LigneTriviale(l2, 2);
  EXPECT_EQ(xi.CreerArticle_Untyped(&l2), 2u);
  niveaux.Rollback(niveau);
  EXPECT_EQ(xi.NombreArticles(), 1u);
  EXPECT_FALSE(xi.Existe(2));
  xi.AttacherNiveauxBase(nullptr);
}

// --- A load's creation (TXiClientServeur_::CreerArticleCharge) against CreerArticle_Untyped

// Padding after Octet and after Court.
struct TypeLigneCharge {
  Cardinal Ident = 0;
  core::Byte Octet = 0;
  Integer Valeur = 0;
  core::Word Court = 0;
};
struct TypeLigneChargeGeree {
  Cardinal Ident = 0;
  core::String Texte;
  Integer Valeur = 0;
};

QUORVEL_DECRIRE_RECORD(TypeLigneCharge, Ident, Octet, Valeur, Court)
QUORVEL_DECRIRE_RECORD(TypeLigneChargeGeree, Ident, Texte, Valeur)

template <class T>
class TXiCharge : public TXiClientServeur<T> {
 public:
  using TXiClientServeur<T>::IndexParIdent_;
};

enum class OpCharge : uint8_t { Creer, Detruire, Ouvrir, Valider, Annuler, Chercher, Attacher, Detacher, Partir, Amener };
struct TypePasCharge {
  OpCharge op;
  Cardinal valeur = 0;  // Creer: the ident; Detruire: the number; Chercher: the ident
};
TypePasCharge Cr(Cardinal ident) { return {OpCharge::Creer, ident}; }

// Runs the steps on a table with its ident index and ident map, every row
// through the load's entry or through CreerArticle_Untyped. A journal hook
// comes and goes between rows (Attacher, Detacher) or during one (Partir: it
// leaves from inside its next AvantCreation; Amener: it brings a second one
// in from there).
template <class T>
TypeEtat ExecuterCharge(const std::vector<TypePasCharge>& pas, bool charge, void (*remplir)(T&, Cardinal),
                        const std::function<std::string(const T&)>& texte) {
  TypeEtat e;
  TXiCharge<T> xi;
  THookJournal h1("h1", e.journal), h2("h2", e.journal);
  bool h1Attache = false, h2Attache = false, partir = false, amener = false;
  h1.FAction = [&](Cardinal) {
    if (partir) {
      partir = false;
      xi.EnleverHook(&h1);
      h1Attache = false;
    }
    if (amener) {
      amener = false;
      xi.AjouterHook(&h2);
      h2Attache = true;
    }
  };
  auto nom = [&](const THookXi* h) -> std::string {
    if (!h) return "aucun";
    if (h == xi.IndexParIdent_()) return "index";
    if (h == &h1) return "h1";
    if (h == &h2) return "h2";
    return "autre";
  };
  for (const TypePasCharge& p : pas) {
    switch (p.op) {
      case OpCharge::Creer: {
        alignas(T) unsigned char tampon[sizeof(T)];
        std::memset(tampon, 0xAB, sizeof(tampon));
        T* l = new (tampon) T;
        remplir(*l, p.valeur);
        // The window had an index: a creation forgets it.
        xi.AccederAuPremier(xi.IndexParIdent_());
        ResultatCourant() = 77;
        const Cardinal n = charge ? xi.CreerArticleCharge(l) : xi.CreerArticle_Untyped(l);
        l->~T();
        e.resultats.push_back(n);
        e.resultats.push_back(static_cast<Cardinal>(xi.FResultat));
        e.resultats.push_back(static_cast<Cardinal>(ResultatCourant()));
        e.resultats.push_back(xi.IndexCourant == nullptr ? 1 : 0);
        e.journal.push_back("erreur " + nom(xi.FIndexErreur));
        break;
      }
      case OpCharge::Detruire: e.resultats.push_back(xi.DetruireArticle(p.valeur) ? 1 : 0); break;
      case OpCharge::Ouvrir: xi.InitTransaction(); break;
      case OpCharge::Valider: xi.Commit(); break;
      case OpCharge::Annuler: xi.Rollback(); break;
      case OpCharge::Chercher: e.resultats.push_back(xi.IdentEnNumero(p.valeur)); break;
      case OpCharge::Attacher:
        xi.AjouterHook(&h1);
        h1Attache = true;
        break;
      case OpCharge::Detacher:
        xi.EnleverHook(&h1);
        h1Attache = false;
        break;
      case OpCharge::Partir: partir = true; break;
      case OpCharge::Amener: amener = true; break;
    }
  }
  e.nombre = xi.NombreArticles();
  e.plusGrand = xi.PlusGrandNumero();
  e.trous = xi.Trous().Items();
  for (Cardinal n = 1; n <= xi.PlusGrandNumero(); ++n) {
    const TArticleXi_* a = xi.GetArticle_(n);
    if (!a) {
      e.lignes.push_back("-");
      continue;
    }
    EXPECT_EQ(a->FNumero, n);
    e.lignes.push_back(std::to_string(n) + ":" + texte(*static_cast<const T*>(xi.Contenu(n))));
  }
  // The index's order and the map's answers (built here if not before).
  std::string ordre = "index";
  for (Cardinal n : xi.IndexParIdent_()->NumerosArticles()) ordre += " " + std::to_string(n);
  e.lignes.push_back(ordre);
  for (Cardinal ident = 0; ident <= 12; ++ident) e.resultats.push_back(xi.IdentEnNumero(ident));
  if (h1Attache) xi.EnleverHook(&h1);
  if (h2Attache) xi.EnleverHook(&h2);
  return e;
}

void LigneCharge(TypeLigneCharge& l, Cardinal ident) {
  l.Ident = ident;
  l.Octet = static_cast<core::Byte>(ident * 3);
  l.Valeur = static_cast<Integer>(ident) * 1000;
  l.Court = static_cast<core::Word>(ident + 7);
}
std::string TexteCharge(const TypeLigneCharge& l) { return Octets(&l, sizeof(l)); }
void LigneChargeGeree(TypeLigneChargeGeree& l, Cardinal ident) {
  l.Ident = ident;
  l.Texte = u"ligne " + core::String(static_cast<size_t>(ident % 4 + 1), u'x');
  l.Valeur = static_cast<Integer>(ident) - 5;
}
std::string TexteChargeGeree(const TypeLigneChargeGeree& l) {
  return std::to_string(l.Ident) + "/" + std::string(l.Texte.begin(), l.Texte.end()) + "/" +
         std::to_string(l.Valeur);
}

const struct {
  const char* nom;
  std::vector<TypePasCharge> pas;
} kCasCharge[] = {
    {"idents in order", {Cr(1), Cr(2), Cr(3), Cr(4), Cr(5)}},
    {"a duplicate ident is refused by the index", {Cr(1), Cr(2), Cr(2), Cr(3), Cr(1), Cr(4)}},
    {"idents below the last one", {Cr(5), Cr(3), Cr(9), Cr(4), Cr(10)}},
    {"holes are filled first", {Cr(1), Cr(2), Cr(3), Cr(4), {OpCharge::Detruire, 2}, Cr(5), Cr(6)}},
    {"the highest deleted", {Cr(1), Cr(2), {OpCharge::Detruire, 2}, Cr(3), Cr(4)}},
    {"the map built, then followed", {Cr(1), Cr(2), {OpCharge::Chercher, 2}, Cr(3), {OpCharge::Chercher, 3}, Cr(4)}},
    {"inside a level committed",
     {Cr(1), {OpCharge::Ouvrir}, Cr(2), Cr(3), Cr(2), {OpCharge::Valider}, Cr(4)}},
    {"inside a level rolled back",
     {Cr(1), Cr(2), {OpCharge::Ouvrir}, Cr(3), {OpCharge::Chercher, 3}, Cr(4), {OpCharge::Annuler}, Cr(5),
      {OpCharge::Chercher, 5}, Cr(6)}},
    {"a hook attached then detached between rows",
     {Cr(1), Cr(2), {OpCharge::Attacher}, Cr(3), Cr(3), Cr(4), {OpCharge::Detacher}, Cr(5), {OpCharge::Attacher},
      Cr(6)}},
    {"a hook that leaves during a row",
     {Cr(1), {OpCharge::Attacher}, Cr(2), {OpCharge::Partir}, Cr(3), Cr(4), {OpCharge::Attacher}, Cr(5)}},
    {"a hook that brings another during a row",
     {Cr(1), {OpCharge::Attacher}, {OpCharge::Amener}, Cr(2), Cr(3), Cr(3), Cr(4)}},
};

TEST(XiCreation, TheLoadEntryDoesWhatCreerArticleUntypedDoes) {
  for (const auto& cas : kCasCharge) {
    const TypeEtat charge = ExecuterCharge<TypeLigneCharge>(cas.pas, true, LigneCharge, TexteCharge);
    const TypeEtat general = ExecuterCharge<TypeLigneCharge>(cas.pas, false, LigneCharge, TexteCharge);
    EXPECT_EQ(charge, general) << cas.nom;
    const TypeEtat chargeGere =
        ExecuterCharge<TypeLigneChargeGeree>(cas.pas, true, LigneChargeGeree, TexteChargeGeree);
    const TypeEtat generalGere =
        ExecuterCharge<TypeLigneChargeGeree>(cas.pas, false, LigneChargeGeree, TexteChargeGeree);
    EXPECT_EQ(chargeGere, generalGere) << cas.nom;
  }
}

// The cases above do what they say: refusals, holes and the journal hook's
// calls happen (a comparison of two empty logs would prove nothing).
TEST(XiCreation, TheLoadCasesReachTheirRoads) {
  const TypeEtat refus = ExecuterCharge<TypeLigneCharge>(kCasCharge[1].pas, true, LigneCharge, TexteCharge);
  EXPECT_EQ(refus.nombre, 4u);
  EXPECT_EQ(std::count(refus.journal.begin(), refus.journal.end(), "erreur index"), 2);
  EXPECT_EQ(refus.resultats[8], 0u);
  EXPECT_EQ(refus.resultats[9], static_cast<Cardinal>(TXi::kCreationRefusee));
  EXPECT_EQ(refus.resultats[10], static_cast<Cardinal>(TXi::kCreationRefusee));
  const TypeEtat trous = ExecuterCharge<TypeLigneCharge>(kCasCharge[3].pas, true, LigneCharge, TexteCharge);
  EXPECT_EQ(trous.lignes[1].substr(0, 2), "2:");
  EXPECT_TRUE(trous.trous.empty());
  const TypeEtat amene = ExecuterCharge<TypeLigneCharge>(kCasCharge[10].pas, true, LigneCharge, TexteCharge);
  const std::vector<std::string> debut = {"erreur aucun", "h1 avant 2", "h2 avant 2", "h1 apres 2", "h2 apres 2"};
  ASSERT_GE(amene.journal.size(), debut.size());
  EXPECT_EQ(std::vector<std::string>(amene.journal.begin(), amene.journal.begin() + 5), debut);
}

}  // namespace XiCreation_test
}  // namespace objectdb::xi_creation_test
