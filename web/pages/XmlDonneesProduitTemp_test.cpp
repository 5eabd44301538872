#include "web/pages/XmlDonneesProduitTemp.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "objectdb/Xi.h"

namespace web::pages::xml_donnees_produit_temp_test {
namespace {

using business::people::essai::Ligne;
using model::queries::TBaseXiVlq;
using objectdb::TXiClientServeur_;
using T = TypeTableTemp;
using web::protocol::kLibelleCourant;
using X = TXmlDonneesProduitTemp;

// Every label-like field a row has gets the text.
template <class R>
void Remplir(R& r, const String& v) {
  if constexpr (requires { r.Libelle; }) r.Libelle = decltype(r.Libelle)(v);
  if constexpr (requires { r.Titre; }) r.Titre = decltype(r.Titre)(v);
  // Holidays are unique by dates.
  if constexpr (requires { r.DateDebut; }) r.DateDebut = r.DateFin = business::people::essai::kPremiere + v.size() + v[0];
}

class ProduitTemp : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Racine = Doc.CreerRacine(u"R");
  }
  static String Ident(TXiClientServeur_* ATable, Cardinal ANumero) {
    return webserver::_THttpChaine::CardinalToString(ATable->NumeroEnIdent(ANumero));
  }
  platform::DocumentXml Doc;
  TNoeudXml Racine;
  std::optional<essai::TBaseServieEssai> Servie;
};

using TCreateur = TNoeudXml (*)(TNoeudXml, StringView, Integer, Integer, StringView, Integer);
struct TCasTemp {
  T Table;
  TCreateur Creer;
  const char16_t* Nom;
  const char16_t* Libelle;  // of the row "B" for "LibelleCourant"
  TXiClientServeur_* (*Xi)(TBaseXiVlq&);
  // Two rows "B" then "A"; the first one's number.
  Cardinal (*Lignes)(TBaseXiVlq&);
};
#define CAS(T_, F, N, L, A)                                                      \
  TCasTemp {                                                                     \
    T::T_, &X::F, N, L, [](TBaseXiVlq& b) -> TXiClientServeur_* { return b.A(); }, \
        [](TBaseXiVlq& b) {                                                      \
          const Cardinal n = Ligne(b.A(), [](auto& r) { Remplir(r, u"B"); });    \
          Ligne(b.A(), [](auto& r) { Remplir(r, u"A"); });                       \
          return n;                                                              \
        }                                                                        \
  }
// A teacher's two absences, at two places.
Cardinal LignesAbsenceProfesseur(TBaseXiVlq& b) {
  const Cardinal p = Ligne(b.XiProfesseur(), [](auto& r) { r.Nom = decltype(r.Nom)(u"Absent"); });
  const Cardinal n = Ligne(b.XiAbsenceRessource(), [&](auto& r) {
    r.NumeroProfesseur = p;
    r.PlaceDebut = 2;
  });
  Ligne(b.XiAbsenceRessource(), [&](auto& r) {
    r.NumeroProfesseur = p;
    r.PlaceDebut = 1;
  });
  return n;
}
const TCasTemp kCas[] = {
    CAS(Cours, CreerCours, u"Cours", u"", XiCours),
    CAS(SousMatiere, CreerSousMatiere, u"SousMatiere", u"B", XiSousMatiere),
    CAS(Zone, CreerZone, u"Zone", u"B", XiZone),
    CAS(Nature, CreerNature, u"Nature", u"B", XiNature),
    CAS(JourFerie, CreerJourFerie, u"JourFerie", u"B", XiJourFerie),
    CAS(CahierDeTextes, CreerCahierDeTextes, u"CahierDeTextes", u"B", XiCahierDeTexte),
    CAS(TravailAFaire, CreerTravailAFaire, u"TravailAFaire", u"B", XiTravailAFaire),
    CAS(CategorieCahierDeTextes, CreerCategorieCahierDeTextes, u"Categorie", u"B", XiCategorieCahierDeTexte),
    CAS(ModeleTravailAFaire, CreerModeleTravailAFaire, u"Modele", u"B", XiModeleTravailAFaire),
    TCasTemp{T::AbsenceProfesseur, &X::CreerAbsenceProfesseur, u"Absence", u"",
             [](TBaseXiVlq& b) -> TXiClientServeur_* { return b.XiAbsenceRessource(); }, &LignesAbsenceProfesseur},
    CAS(Devoir, CreerDevoir, u"Devoir", u"", XiDevoir),
    CAS(SurMatiere, CreerSurMatiere, u"SurMatiere", u"B", XiSurMatiere),
};
#undef CAS

TEST_F(ProduitTemp, EveryCreatorWritesItsTablesRowAndLeavesTheCursor) {
  for (const TCasTemp& c : kCas) {
    SCOPED_TRACE(std::string(c.Nom, c.Nom + std::char_traits<char16_t>::length(c.Nom)));
    EXPECT_EQ(NomParDefautTemp(c.Table), String(c.Nom));
    const Cardinal b = c.Lignes(*Base);
    TXiClientServeur_* xi = c.Xi(*Base);
    const Cardinal a = b + 1;
    xi->AccederParNumero(a);

    const TNoeudXml n = c.Creer(Racine, kNomParDefaut, 3, static_cast<Integer>(b), kLibelleCourant, 4);
    EXPECT_EQ(n.Nom(), String(c.Nom));
    EXPECT_EQ(n.AttributOu(u"G", u""), u"3");
    EXPECT_EQ(n.AttributOu(u"N", u""), Ident(xi, b));
    EXPECT_EQ(n.AttributOu(u"L", u"(none)"), *c.Libelle ? String(c.Libelle) : String(u"(none)"));
    EXPECT_EQ(n.AttributOu(u"P", u""), u"4");
    EXPECT_FALSE(n.Attribut(u"A"));
    EXPECT_EQ(xi->NumArticleCourant, a);

    // -2: the current row; a negative number: no "N" and no label.
    EXPECT_EQ(c.Creer(Racine, u"E", -1, kNumeroCourant, u"", -1).AttributOu(u"N", u""), Ident(xi, a));
    const TNoeudXml sans = c.Creer(Racine, u"E", -1, -1, kLibelleCourant, -1);
    EXPECT_FALSE(sans.Attribut(u"N"));
    EXPECT_FALSE(sans.Attribut(u"L"));
    // A number of no row writes "N" = "0".
    EXPECT_EQ(c.Creer(Racine, u"E", -1, static_cast<Integer>(a + 50), kLibelleCourant, -1).EnTexteUtf8(),
              "<E N=\"0\"/>");
    EXPECT_EQ(xi->NumArticleCourant, a);

    Cardinal relu = 0;
    if (c.Table != T::SurMatiere) {
      EXPECT_FALSE(X::GetNumeroTemp(c.Table, relu, Racine, kNomParDefaut));
      EXPECT_EQ(relu, b);
    }
    Racine.SupprimerEnfants();
  }
}

TEST_F(ProduitTemp, OnlyTheSubSubjectTurnsPositionMinusTwoIntoItsRankByLabel) {
  const Cardinal b = kCas[1].Lignes(*Base);  // "B" sorts after "A"
  EXPECT_EQ(X::CreerSousMatiere(Racine, u"S", -1, static_cast<Integer>(b), u"", -2).AttributOu(u"P", u""), u"2");
  EXPECT_EQ(X::CreerSousMatiere(Racine, u"S", -1, static_cast<Integer>(b + 1), u"", -2).AttributOu(u"P", u""),
            u"1");
  const Cardinal cours = kCas[0].Lignes(*Base);
  const TNoeudXml n = X::CreerCours(Racine, u"C", -1, static_cast<Integer>(cours), kLibelleCourant, -2);
  EXPECT_FALSE(n.Attribut(u"P"));
  EXPECT_FALSE(n.Attribut(u"L"));
}

TEST_F(ProduitTemp, ReadersGiveTheArticleNumberOrZeroAndFailOnAMissingNode) {
  const Cardinal eleve = Eleve(u"Durand");
  web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"Eleve", -1, Base->XiEleve()->NumeroEnIdent(eleve));
  web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"Inconnu", -1, 777);
  Cardinal n = 9;
  EXPECT_FALSE(X::GetNumeroEleve(n, Racine, kNomParDefaut));
  EXPECT_EQ(n, eleve);
  EXPECT_FALSE(X::GetNumeroEleve(n, Racine, u"Inconnu"));
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(X::GetNumeroZone(n, Racine, kNomParDefaut));
  EXPECT_EQ(n, 0u);
}

TEST_F(ProduitTemp, LessonReaderLeavesTheCursorOnTheLessonFound) {
  const Cardinal b = kCas[0].Lignes(*Base);
  auto* cours = Base->XiCours();
  cours->AccederParNumero(b + 1);
  X::CreerCours(Racine, kNomParDefaut, -1, static_cast<Integer>(b), u"", -1);
  Cardinal n = 0;
  EXPECT_FALSE(X::GetNumeroCours(n, Racine, kNomParDefaut));
  EXPECT_EQ(n, b);
  EXPECT_EQ(cours->NumArticleCourant, b);
}

TEST_F(ProduitTemp, AssignmentByNumber) {
  const Cardinal b = kCas[10].Lignes(*Base);
  const TNoeudXml d = X::CreerDevoir(Racine, kNomParDefaut, -1, static_cast<Integer>(b), u"", -1);
  EXPECT_EQ(X::GetDevoirParNumero(Racine, kNomParDefaut, static_cast<Integer>(b)), d);
  EXPECT_TRUE(X::GetDevoirParNumero(Racine, kNomParDefaut, static_cast<Integer>(b + 1)).EstNul());
  EXPECT_TRUE(X::GetDevoirParNumero(Racine, kNomParDefaut, -1).EstNul());
  // A number of no row (Ident 0) finds nothing, even a child without a number.
  X::CreerDevoir(Racine, kNomParDefaut, -1, static_cast<Integer>(b + 50), u"", -1);
  EXPECT_TRUE(X::GetDevoirParNumero(Racine, kNomParDefaut, static_cast<Integer>(b + 50)).EstNul());
  Base->XiDevoir()->AccederParNumero(b);
  EXPECT_EQ(X::GetDevoirParNumero(Racine, u"Devoir", kNumeroCourant), d);
}

TEST_F(ProduitTemp, RenumberingHelpersPairTheSentNumberWithTheRowsIdent) {
  auto& table = web::protocol::TTableRenumerotation::Instance();
  table.Reinitialiser();
  const Cardinal b = kCas[7].Lignes(*Base);
  const TNoeudXml envoye = web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"Categorie", -1, 900001);
  Base->XiCategorieCahierDeTexte()->AccederParNumero(b);
  EXPECT_FALSE(X::AjouterNumeroCategorieCahierDeTexte(envoye, kNumeroCourant));
  const TNoeudXml sansNumero = web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"Categorie", -1, -1);
  EXPECT_FALSE(X::AjouterNumeroModeleTravailAFaire(sansNumero, 0));  // a missing "N" reads 0
  EXPECT_TRUE(X::AjouterNumeroModeleTravailAFaire(Racine.Enfant(u"Absent"), 0));
  ASSERT_EQ(table.Paires().size(), 2u);
  EXPECT_EQ(table.Paires()[0],
            std::make_pair(Cardinal{900001}, Base->XiCategorieCahierDeTexte()->NumeroEnIdent(b)));
  web::protocol::TXmlDonneesProduit::ActualiserNumeros(Racine, true);
  EXPECT_EQ(envoye.AttributOu(u"N", u""), Ident(Base->XiCategorieCahierDeTexte(), b));
  EXPECT_FALSE(table.EstAllouee());
}

}  // namespace
}  // namespace web::pages::xml_donnees_produit_temp_test
