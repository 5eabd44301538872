#include "compare/comparers/ComparateurBases.h"

#include <gtest/gtest.h>

#include "compare/comparers/RegistreEssai_test.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "objectdb/ConventionTable.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Texte.h"

namespace compare::comparateurbases_test {

using core::Integer;

// A toy pair of tables: knots that may name a parent knot, and leaves that
// name a knot.
struct TypeNoeudEssai {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroParent = 0;
  Integer Valeur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNoeudEssai, Ident, Nom, NumeroParent, Valeur)

struct TypeFeuilleEssai {
  Cardinal Ident = 0;
  String Libelle;
  Cardinal NumeroNoeud = 0;
};
QUORVEL_DECRIRE_RECORD(TypeFeuilleEssai, Ident, Libelle, NumeroNoeud)

// Knots pair by name when the name index is unique; else by all fields.
class TXiNoeudEssai : public objectdb::TXiConvention<TypeNoeudEssai> {
 public:
  explicit TXiNoeudEssai(bool AUnique) : FIndexParNom(CreerIndexSuivant(AUnique ? objectdb::TypeUnicite::Unique : objectdb::TypeUnicite::NonUnique, {u"Nom"})) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroParent", this, true);
  }
  TIndex FIndexParNom;
};

class TXiFeuilleEssai : public objectdb::TXiConvention<TypeFeuilleEssai> {
 public:
  explicit TXiFeuilleEssai(TXiNoeudEssai* ANoeuds) : FNoeuds(ANoeuds) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroNoeud", FNoeuds, true);
  }
  TXiNoeudEssai* FNoeuds;
};

class TBaseEssai : public objectdb::TBaseXi {
 public:
  explicit TBaseEssai(bool ANomUnique = true) : TBaseXi(0), FNomUnique(ANomUnique) { Construire(); }
  void InstancierTables() override {
    Noeuds = Ajouter(std::make_unique<TXiNoeudEssai>(FNomUnique));
    Feuilles = Ajouter(std::make_unique<TXiFeuilleEssai>(Noeuds));
  }
  Cardinal Noeud(const String& ANom, Integer AValeur = 0, Cardinal AParent = 0) {
    return objectdb::CreerLigneNeuve(*Noeuds, [&](TypeNoeudEssai& n) {
      n.Nom = ANom;
      n.Valeur = AValeur;
      n.NumeroParent = AParent;
    });
  }
  Cardinal Feuille(const String& ALibelle, Cardinal ANoeud) {
    return objectdb::CreerLigneNeuve(*Feuilles, [&](TypeFeuilleEssai& f) {
      f.Libelle = ALibelle;
      f.NumeroNoeud = ANoeud;
    });
  }
  bool FNomUnique;
  TXiNoeudEssai* Noeuds = nullptr;
  TXiFeuilleEssai* Feuilles = nullptr;
};

using essai::Arbre;
std::string U8(const String& s) { return platform::U8(s); }

// The generic comparer of one table, with the bases' translator.
struct Comparaison {
  TBaseEssai Src, Dest;
  TTranslateurReference Translateur;
  TComparateurTableXi Noeuds{&Dest}, Feuilles{&Dest};
  TAssociationClasseComparateur Aucune;
  explicit Comparaison(bool ANomUnique = true) : Src(ANomUnique), Dest(ANomUnique) {
    for (TComparateurTableXi* c : {&Noeuds, &Feuilles}) {
      c->SetTranslateurReferences(&Translateur);
      c->SetAssociationClasseComparateur(&Aucune);
    }
  }
  TRef<IErreur> ComparerNoeuds(const std::vector<String>& AAfficher = {u"Nom"}) {
    TRef<IErreur> e;
    Noeuds.LancerComparaison(*Src.Noeuds, *Dest.Noeuds, e, AAfficher, {u"IDENT"});
    return e;
  }
  TRef<IErreur> ComparerFeuilles() {
    TRef<IErreur> e;
    Feuilles.LancerComparaison(*Src.Feuilles, *Dest.Feuilles, e, {u"Libelle"}, {u"Ident"});
    return e;
  }
  Cardinal Partenaire(Cardinal ANumeroSrc) {
    Cardinal d = 0;
    Translateur.GetReference(typeid(TXiNoeudEssai), ANumeroSrc, d);
    return d;
  }
};

TEST(ComparateurTableQdr, NullReferenceIsAcceptedOnlyForZeroWhenAllowed) {
  struct Cas {
    Cardinal Numero;
    bool NulleOK;
    bool Attendu;
  };
  for (const Cas c : {Cas{0, true, true}, Cas{0, false, false}, Cas{7, true, false}, Cas{7, false, false}})
    EXPECT_EQ(TComparateurTableQdr::ReferenceNulleAcceptee(c.Numero, c.NulleOK), c.Attendu) << c.Numero << c.NulleOK;
}

TEST(TranslateurCle, ADestinationOfZeroRemovesTheKey) {
  TTranslateurCle t;
  Cardinal d = 99;
  EXPECT_FALSE(t.Translater(u"TXiEleve", 5, d));
  t.Ajouter(u"TXiEleve", 5, 12);
  t.Ajouter(u"TXiEleve", 6, 13);
  ASSERT_TRUE(t.Translater(u"TXiEleve", 5, d));
  EXPECT_EQ(d, 12u);
  EXPECT_FALSE(t.Translater(u"TXiClasse", 5, d)) << "keys are per data name";
  t.Ajouter(u"TXiEleve", 5, 0);
  d = 99;
  EXPECT_FALSE(t.Translater(u"TXiEleve", 5, d));
  EXPECT_EQ(d, 99u) << "untouched when absent";
  Cardinal cle = 6;
  EXPECT_TRUE(t.TranslaterEnPlace(u"TXiEleve", cle));
  EXPECT_EQ(cle, 13u);
  t.Supprimer(u"TXiEleve", 6);
  EXPECT_FALSE(t.Translater(u"TXiEleve", 6, d));
  t.Supprimer(u"Inconnu", 6);  // no association: nothing to do
}

TEST(TranslateurReference, PairsAreOneToOnePerTable) {
  TTranslateurReference t;
  EXPECT_TRUE(t.AjouterReference(typeid(int), 3, 8));
  EXPECT_FALSE(t.AjouterReference(typeid(int), 3, 9)) << "source already paired";
  EXPECT_FALSE(t.AjouterReference(typeid(int), 4, 8)) << "destination already paired";
  EXPECT_TRUE(t.AjouterReference(typeid(double), 3, 8)) << "another table";
  Cardinal d = 77;
  EXPECT_TRUE(t.GetReference(typeid(int), 3, d));
  EXPECT_EQ(d, 8u);
  EXPECT_FALSE(t.GetReference(typeid(int), 4, d));
  EXPECT_EQ(d, 0u);
  t.Clear();
  EXPECT_FALSE(t.GetReference(typeid(int), 3, d));
}

TEST(DictionnaireChampsTables, NamesAreLowerCasedAndAClassIsGivenItsSetOnce) {
  TDictionnaireChampsTables d;
  d.SetChampsToutesTables({u"IDENT"});
  d.SetListeChamps(typeid(TXiNoeudEssai), {u"Nom", u"VALEUR"});
  EXPECT_THROW(d.SetListeChamps(typeid(TXiNoeudEssai), {u"Autre"}), std::invalid_argument);
  const auto noeuds = d.GetChamps(typeid(TXiNoeudEssai));
  EXPECT_EQ(noeuds, (TDictionnaireChampsTables::TEnsembleNoms{u"ident", u"nom", u"valeur"}));
  EXPECT_EQ(d.GetChamps(typeid(TXiFeuilleEssai)), (TDictionnaireChampsTables::TEnsembleNoms{u"ident"}));
}

TEST(ComparateurTableXi, TablesThatAgreeGiveNoError) {
  Comparaison c;
  // The destination numbered apart: an extra row, removed once the others are made.
  const Cardinal z = c.Dest.Noeud(u"Z");
  for (TBaseEssai* b : {&c.Src, &c.Dest}) {
    const Cardinal a = b->Noeud(u"A", 1);
    b->Noeud(u"B", 2, a);
  }
  c.Dest.Noeuds->DetruireArticle(z);
  const TRef<IErreur> e = c.ComparerNoeuds();
  EXPECT_FALSE(e) << U8(Arbre(e));
  EXPECT_EQ(c.Partenaire(1), 2u);
  EXPECT_EQ(c.Partenaire(2), 3u);
}

TEST(ComparateurTableXi, RowCountsThatDifferAreReportedAndTheRunGoesOn) {
  Comparaison c;
  for (const char16_t* n : {u"A", u"B", u"C"}) c.Src.Noeud(n);
  for (const char16_t* n : {u"B", u"A"}) c.Dest.Noeud(n);
  const TRef<IErreur> e = c.ComparerNoeuds();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Table [TXiNoeudEssai]");
  ASSERT_EQ(e->NombreFils(), 2);
  EXPECT_EQ(e->Fils()[0]->GetMessage(),
            u"Les deux tables n'ont pas le même nombre d'articles : Table source : 3 -> Table dest : 2");
  EXPECT_EQ(e->Fils()[1]->GetMessage(), u"Table dest : aucun article correspondant à Nom : C");
  EXPECT_EQ(c.Partenaire(1), 2u);
  EXPECT_EQ(c.Partenaire(2), 1u);
}

TEST(ComparateurTableXi, EqualRowsPairOneToOneInIndexOrder) {
  Comparaison c(false);  // no unique index: rows pair when every compared field is equal
  const Cardinal s1 = c.Src.Noeud(u"X", 4), s2 = c.Src.Noeud(u"X", 4), s3 = c.Src.Noeud(u"X", 4);
  const Cardinal d1 = c.Dest.Noeud(u"X", 4), d2 = c.Dest.Noeud(u"X", 4);
  const TRef<IErreur> e = c.ComparerNoeuds({u"nom", u"valeur"});
  EXPECT_EQ(c.Partenaire(s1), d1);
  EXPECT_EQ(c.Partenaire(s2), d2);
  EXPECT_EQ(c.Partenaire(s3), 0u);
  ASSERT_TRUE(e);
  ASSERT_EQ(e->NombreFils(), 2);
  EXPECT_EQ(e->Fils()[1]->GetMessage(), u"Table dest : aucun article correspondant à Nom : X\r\n    Valeur : 4");
}

TEST(ComparateurTableXi, ADifferingFieldNamesBothValues) {
  Comparaison c;
  c.Src.Noeud(u"A", 1);
  c.Dest.Noeud(u"Z");  // the destination numbered apart
  c.Dest.Noeud(u"A", 2);
  const TRef<IErreur> e = c.ComparerNoeuds();
  ASSERT_TRUE(e);
  const core::IResultats lignes = e->Fils();
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes[1]->GetMessage(), u"Les articles d'ident 1 et 2 sont différents : (Article Source : Nom : A)");
  ASSERT_EQ(lignes[1]->NombreFils(), 1);
  EXPECT_EQ(lignes[1]->Fils()[0]->GetMessage(), u"Champs différents\r\nValeur : 1 => 2");
}

TEST(ComparateurTableXi, SelfReferencingRowsAreComparedInASecondPass) {
  Comparaison c;
  // "A" is met before any self-reference: compared in the first pass. "B"
  // names "A": from then on rows wait for the second pass, where "B"'s
  // parent translates through the first pass's pairs.
  const Cardinal sa = c.Src.Noeud(u"A", 1);
  c.Src.Noeud(u"B", 2, sa);
  c.Src.Noeud(u"C", 3);
  c.Dest.Noeud(u"Z");
  const Cardinal da = c.Dest.Noeud(u"A", 9);
  c.Dest.Noeud(u"B", 2, da);
  c.Dest.Noeud(u"C", 7);
  c.Dest.Noeuds->DetruireArticle(1);
  const TRef<IErreur> e = c.ComparerNoeuds();
  ASSERT_TRUE(e) << "A and C differ";
  const core::IResultats lignes = e->Fils();
  ASSERT_EQ(lignes.size(), 2u) << U8(Arbre(e));
  EXPECT_EQ(lignes[0]->Fils()[0]->GetMessage(), u"Champs différents\r\nValeur : 1 => 9") << "first pass";
  EXPECT_EQ(lignes[1]->Fils()[0]->GetMessage(), u"Champs différents\r\nValeur : 3 => 7") << "second pass";
  EXPECT_EQ(c.Partenaire(2), 3u);
}

TEST(ComparateurTableXi, AnUntranslatedReferenceFailsItsRowOnly) {
  Comparaison c;
  const Cardinal noeud = c.Src.Noeud(u"A");
  c.Src.Feuille(u"orpheline", noeud);
  c.Src.Feuille(u"libre", 0);
  c.Dest.Feuille(u"libre", 0);
  const TRef<IErreur> e = c.ComparerFeuilles();  // the knots were never compared: no pair for "A"
  ASSERT_TRUE(e);
  const core::IResultats lignes = e->Fils();
  ASSERT_EQ(lignes.size(), 2u) << U8(Arbre(e));
  EXPECT_EQ(lignes[1]->GetMessage(), u"Erreur sur l'article d'Libelle : orpheline");
  ASSERT_EQ(lignes[1]->NombreFils(), 1);
  EXPECT_EQ(lignes[1]->Fils()[0]->GetMessage(),
            u"Référence non trouvée : Aucune correspondance dans la table TXiNoeudEssai n'a été trouvée pour le "
            u"numéro 1");
  Cardinal d = 0;
  EXPECT_TRUE(c.Translateur.GetReference(typeid(TXiFeuilleEssai), 2, d)) << "the next row was still paired";
  EXPECT_EQ(c.Src.Feuilles->NombreArticles(), 2u);
  EXPECT_EQ(c.Dest.Feuilles->NombreArticles(), 1u);
  EXPECT_EQ(c.Dest.Feuilles->Hooks().size(), c.Src.Feuilles->Hooks().size()) << "the run's index left its table";
}

TEST(ComparateurTableXi, ADanglingReferenceIsReportedAsInvalid) {
  Comparaison c;
  c.Src.Feuille(u"perdue", 42);
  const TRef<IErreur> e = c.ComparerFeuilles();
  ASSERT_TRUE(e);
  ASSERT_EQ(e->NombreFils(), 2);
  const String texte = e->Fils()[1]->Fils()[0]->GetMessage();
  EXPECT_EQ(texte.rfind(u"\r\n", 0), 0u) << U8(texte);
  EXPECT_NE(texte.find(u"NumeroNoeud"), String::npos) << U8(texte);
}

TEST(ComparateurTableXi, BadArgumentsAreReportedAndChangeNothing) {
  Comparaison c;
  c.Src.Noeud(u"A");
  c.Dest.Noeud(u"A");
  TRef<IErreur> e;
  c.Noeuds.LancerComparaison(*c.Src.Noeuds, *c.Dest.Noeuds, e, {u"Nom", u"Taille"}, {u"Ident", u"Poids"});
  ASSERT_TRUE(e);
  ASSERT_EQ(e->NombreFils(), 2) << U8(Arbre(e));
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Champ inconnu : Taille");
  EXPECT_EQ(e->Fils()[1]->GetMessage(), u"Champ inconnu : Poids");
  EXPECT_EQ(c.Partenaire(1), 1u) << "the known names still count";
  e.Reset();
  c.Feuilles.LancerComparaison(*c.Src.Noeuds, *c.Dest.Feuilles, e, {}, {u"Ident"});
  ASSERT_TRUE(e);
  ASSERT_EQ(e->NombreFils(), 1);
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Table dest d'une autre classe : TXiFeuilleEssai");
  EXPECT_EQ(c.Dest.Feuilles->NombreArticles(), 0u);
  TComparateurTableXi sansTranslateur(&c.Dest);
  e.Reset();
  sansTranslateur.LancerComparaison(*c.Src.Noeuds, *c.Dest.Noeuds, e, {}, {});
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Aucun translateur de références");
}

TEST(TexteValeurChamp, PasswordsAreMaskedAndLoginsShown) {
  objectdb::TInfosChamps infos(&core::DescriptionDe<model::shared::TypeAuthentifiant>());
  model::shared::TypeAuthentifiant a{};
  a.Login = core::ChaineVersLoginCrypte(u"dupont");
  a.MotDePasse = core::ChaineVersMotDePasseCrypte(u"secret");
  EXPECT_EQ(TexteValeurChamp(*infos.GetInfoChamp(u"MotDePasse"), &a), u"****");
  EXPECT_EQ(TexteValeurChamp(*infos.GetInfoChamp(u"Login"), &a), u"DUPONT");
}

}  // namespace compare::comparateurbases_test
