// The page-data routines share the tables' cursors with their callers:
// each leaves every cursor of the base where it found it, on every path,
// also when an exception passes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "objectdb/FenetreArticles.h"

namespace web::pages::curseurs_donnees_web_test {
namespace {

using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using X = TXmlDonneesProduitTemp;

using essai::TCurseurs;

class Curseurs : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Racine = Doc.CreerRacine(u"R");
    Classe_ = Classe(u"6A");
    Eleve_ = Eleve(u"Durand", u"Lea");
    Appartenance(Classe_, Eleve_, kPremiere, kDerniere);
    Groupe_ = Ligne(Base->XiGroupe(), [](auto& r) { r.Nom = decltype(r.Nom)(u"G1"); });
    Ligne(Base->XiRelationGroupeEleve(), [&](auto& r) {
      r.NumeroGroupe = Groupe_;
      r.NumeroEleve = Eleve_;
      r.DateDebut = kPremiere;
      r.DateFin = kDerniere;
    });
    Prof_ = Ligne(Base->XiProfesseur(), [](auto& r) { r.Nom = decltype(r.Nom)(u"Martin"); });
    Matiere_ = Ligne(Base->XiMatiere(), [](auto& r) { r.Libelle = u"Maths"; });
    SousMatiere_ = Ligne(Base->XiSousMatiere(), [&](auto& r) {
      r.NumeroMatiereMere = Matiere_;
      r.Libelle = decltype(r.Libelle)(u"Algebre");
    });
    Service_ = Ligne(Base->XiService(), [&](auto& r) {
      r.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      r.NumeroMatiere = Matiere_;
      r.NumeroProfesseur = Prof_;
      r.NumeroClasse = Classe_;
      r.NumeroGroupe = Groupe_;
    });
    Cours_ = Ligne(Base->XiCours(), [&](auto& r) {
      r.Place = 3;
      r.Duree = 2;
      r.NumeroMatiere = Matiere_;
    });
    Ligne(Base->XiZone(), [](auto& r) { r.Libelle = decltype(r.Libelle)(u"Z"); });
    Ligne(Base->XiCategorieCahierDeTexte(), [](auto& r) { r.Libelle = decltype(r.Libelle)(u"Cat"); });
    Ligne(Base->XiNaturePunition(), [](auto&) {});
    using V = TypeHttpVariable;
    auto& t = TVlqHttpDivers::Table(*Base);
    const Cardinal onglets =
        model::schoollife::essai::NoeudPublication(t, 0, u"Onglets", 0, V::TypeHttpCategorie, {}, 0, true);
    const Cardinal repas = model::schoollife::essai::NoeudPublication(t, onglets, u"Onglet", 10,
                                                                      V::TypeHttpCategorie, {}, 0, true);
    model::schoollife::essai::NoeudPublication(t, repas, u"AvecRepas", 0, V::TypeHttpBoolean, u"True", 0, true);
    model::schoollife::essai::NoeudPublication(t, repas, u"Reference", 0, V::TypeHttpCategorie, {}, onglets, true);
    Racine_ = onglets;
    // Every table with rows is on its last one, through an index where it has one.
    essai::PlacerCurseurs(*Base);
  }
  TCurseurs Releve() const { return essai::ReleverCurseurs(*Base); }

  platform::DocumentXml Doc;
  TNoeudXml Racine;
  Cardinal Classe_ = 0, Eleve_ = 0, Groupe_ = 0, Prof_ = 0, Matiere_ = 0, SousMatiere_ = 0, Service_ = 0, Cours_ = 0;
  Cardinal Racine_ = 0;
  std::optional<essai::TBaseServieEssai> Servie;
};

TEST_F(Curseurs, EveryRoutineLeavesEveryCursorWhereItWas) {
  const TCurseurs avant = Releve();
  ASSERT_GT(avant.size(), 50u);
  const auto i = [](Cardinal n) { return static_cast<Integer>(n); };
  const std::pair<const char*, std::function<void()>> routines[] = {
      {"every binding's label and position",
       [&] {
         for (const auto& d : DescripteursLiaisonsXml())
           if (d.Genre != TypeLiaisonXml::NaturePunition && d.Genre != TypeLiaisonXml::AppreciationAnnuelle &&
               d.Genre != TypeLiaisonXml::Appreciation && d.Genre != TypeLiaisonXml::DocJointEtablissement)
             web::protocol::TXmlDonneesProduit::CreerNoeud(LiaisonXml(d.Genre), Racine, u"E", 1, -1,
                                                       web::protocol::kLibelleCourant, web::protocol::kPositionTable);
       }},
      {"service subject", [&] { TXmlDonneesService::CreerNoeudMatiere(Racine, u"M", Service_, false); }},
      {"creators without binding",
       [&] {
         X::CreerCours(Racine, kNomParDefaut, -1, i(Cours_), web::protocol::kLibelleCourant, -1);
         X::CreerSousMatiere(Racine, kNomParDefaut, -1, i(SousMatiere_), web::protocol::kLibelleCourant, -2);
         X::CreerZone(Racine, kNomParDefaut, -1, 1, web::protocol::kLibelleCourant, -1);
         X::CreerCategorieCahierDeTextes(Racine, kNomParDefaut, -1, kNumeroCourant, web::protocol::kLibelleCourant, -1);
         X::GetDevoirParNumero(Racine, kNomParDefaut, 1);
         Cardinal n;
         X::GetNumeroSousMatiere(n, Racine, kNomParDefaut);
         X::AjouterNumeroCategorieCahierDeTexte(Racine.Enfant(u"Categorie"), kNumeroCourant);
         web::protocol::TTableRenumerotation::Instance().Reinitialiser();
       }},
      {"students of a class or group",
       [&] {
         TXmlDonneesClasse::CreerNoeud(Racine, u"C", Classe_, 1);
         TXmlDonneesGroupe::CreerNoeud(Racine, u"G", Groupe_, 2);
         TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(*Base, Racine, u"C");
         TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(*Base, Racine, u"G");
       }},
      {"people",
       [&] {
         ClasseDeLEleveSurLAnnee(*Base, Eleve_);
         ClasseDeLEleveAujourdhui(*Base, Eleve_);
         ClasseDeLEleveCourant(*Base);
         core::TTableauIndices g;
         GroupesDeLEleve(*Base, g, Eleve_);
         GroupesDeLEleveCourant(*Base, g);
         GroupesDuProfesseur(*Base, g, Prof_, true);
         StrNomProfesseur(Prof_);
       }},
      {"calendar and grid",
       [&] {
         DateHeureFinDeCours(*Base, Cours_, 2);
         PlaceZktDeDate(*Base, kPremiere + 7);
         DateDePlaceZkt(*Base, 3, 2, true);
         StrHeurePlace(0, true);
       }},
      {"publication tree",
       [&] {
         TVlqHttpDivers::EcrirePublicationXml(*Base, Racine, Racine_, true);
         TVlqHttpDivers::ChercherCategoriePublication(*Base, 0, u"Onglet", 10);
         TVlqHttpDivers::AvecRepasLeJour(*Base, 0, 3);
         TVlqHttpDivers::GetEmailWebmaster(*Base);
       }},
  };
  for (const auto& [nom, routine] : routines) {
    SCOPED_TRACE(nom);
    routine();
    EXPECT_TRUE(Releve() == avant);
    Racine.SupprimerEnfants();
  }
}

TEST_F(Curseurs, AnExceptionPassingThroughAProducerLeavesTheCursors) {
  const TCurseurs avant = Releve();
  EXPECT_THROW(TXmlDonneesNaturePunition::CreerNoeud(Racine, u"N", 999), objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(Releve() == avant);
  EXPECT_TRUE(Racine.Enfants().empty());  // nothing half-written
}

TEST_F(Curseurs, TheLessonReaderIsTheOneThatMovesItsCursor) {
  X::CreerCours(Racine, kNomParDefaut, -1, static_cast<Integer>(Cours_), u"", -1);
  Cardinal n = 0;
  X::GetNumeroCours(n, Racine, kNomParDefaut);
  EXPECT_EQ(Base->XiCours()->NumArticleCourant, Cours_);
}

}  // namespace
}  // namespace web::pages::curseurs_donnees_web_test
