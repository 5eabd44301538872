// Disciplinary files: the subtitle by category, the category's colour and
// text, the lists by date, the reasons and places, the corrections of an
// old base and the file service's wrappers.
#include "business/people/VlqDossier.h"

#include <gmock/gmock.h>

#include "business/people/EssaiDiscipline_test.h"
#include "business/people/EssaiLangue_test.h"
#include "business/people/ServiceVlq_Dossier.h"
#include "business/people/VlqElementDossier.h"
#include "business/people/VlqLieuDossier.h"
#include "business/people/VlqNatureSanction.h"

namespace business::people::essai::vlq_dossier_test {
namespace {

using business::assessment::essai::kReponses;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace sl = model::schoollife;
namespace sh = model::shared;

class Dossiers : public TFixtureDiscipline {
 protected:
  Cardinal Lieu(const String& ANom, sh::TypeGenreLieuDossier AGenre = sh::TypeGenreLieuDossier::LD_VieScolaire) {
    return Ligne(Base->XiLieuDossier(), [&](sh::TypeLieuDossier& l) {
      l.Nom = ANom;
      l.GenreLieu = AGenre;
    });
  }
  Cardinal Acteur(const String& ANom) {
    return Ligne(Base->XiActeurDossier(), [&](sh::TypeActeurDossier& a) { a.Nom = ANom; });
  }
  // A file of the category naming the place, victim and witness.
  Cardinal DossierComplet(C ACategorie, Cardinal APersonnel) {
    return Dossier([&](sl::TypeDossier& d) {
      d.GenreCategorieDossier = ACategorie;
      d.NumeroPersonnel = APersonnel;
      d.NumeroLieuDossier = Cour;
      d.NumeroVictime = Victime;
      d.NumeroTemoin = Temoin;
    });
  }
  void SetUp() override {
    TFixtureDiscipline::SetUp();
    Cour = Lieu(u"Cour");
    Victime = Acteur(u"Un autre élève");
    Temoin = Acteur(u"Un professeur");
    Cpe = Personnel(u"LEROY", u"Anne");
  }
  const TModuleLangue Langue{
      "<chaine cle=\"EcnAffInfosEleveDossierLieu\">Lieu</chaine>\r\n"
      "<chaine cle=\"EcnAffInfosEleveDossierActeur\">Victime</chaine>\r\n"
      "<chaine cle=\"EcnAffInfosEleveDossierTemoin\">Témoin</chaine>\r\n"
      "<chaine cle=\"VlqObjetDossierSocial\">Social</chaine>\r\n"};
  Cardinal Cour = 0, Victime = 0, Temoin = 0, Cpe = 0;
};

TEST_F(Dossiers, TheSubtitleNamesPlaceAndActorsOnlyForBehaviourHealthAndMiscellaneousFiles) {
  EXPECT_EQ(TDossier::StrSousTitreComplet(DossierComplet(C::CD_Social, Cpe)), u"LEROY");
  EXPECT_EQ(TDossier::StrSousTitreComplet(DossierComplet(C::CD_Stage, Cpe)), u"LEROY");
  const String complet = u"LEROY - Lieu : Cour - Victime : Un autre élève - Témoin : Un professeur";
  for (const C c : {C::CD_Comportement, C::CD_Sante, C::CD_Divers})
    EXPECT_EQ(TDossier::StrSousTitreComplet(DossierComplet(c, Cpe)), complet) << static_cast<int>(c);
  // Without a staff member, the place's part begins with a blank.
  EXPECT_EQ(TDossier::StrSousTitreComplet(Dossier([&](sl::TypeDossier& d) { d.NumeroLieuDossier = Cour; })),
            u" Lieu : Cour");
  EXPECT_EQ(TDossier::StrSousTitreComplet(Dossier([&](sl::TypeDossier& d) { d.NumeroTemoin = Temoin; })),
            u"Témoin : Un professeur");
  EXPECT_EQ(TDossier::StrSousTitreComplet(Dossier()), u"");
  EXPECT_EQ(TDossier::StrSousTitreComplet(999), u"");
}

TEST_F(Dossiers, TheCategoryGivesTheColourAndTheText) {
  struct TCas {
    C Categorie;
    TColor Couleur;
    String Texte;
  };
  const TCas cas[] = {{C::CD_Comportement, CouleurRVB(204, 51, 51), u"Comportement"},
                      {C::CD_Sante, CouleurRVB(51, 153, 51), u"Santé"},
                      {C::CD_Social, CouleurRVB(51, 102, 204), u"Social"},
                      {C::CD_Divers, CouleurRVB(204, 102, 51), u"Divers"},
                      {C::CD_Stage, kCouleurBlanche, u""},
                      {C::CD_Aucun, kCouleurBlanche, u""}};
  for (const TCas& c : cas) {
    const Cardinal d = Dossier([&](sl::TypeDossier& x) { x.GenreCategorieDossier = c.Categorie; });
    EXPECT_EQ(TDossier::GetCouleurCategorieDossier(d), c.Couleur) << static_cast<int>(c.Categorie);
    EXPECT_EQ(TDossier::StrGenreCategorieDossier(d), c.Texte);
  }
  EXPECT_EQ(CouleurRVB(204, 51, 51), 0x3333CC);
  EXPECT_EQ(TDossier::GetCouleurCategorieDossier(999), kCouleurBlanche);
  EXPECT_EQ(TDossier::StrGenreCategorieDossier(999), u"");
}

TEST_F(Dossiers, AStudentsFilesComeByDateAndByTheirDayInAWindow) {
  const Cardinal autre = Eleve(u"MARTIN");
  const auto dossier = [&](Cardinal AEleve, TDateTime ADate) {
    return Dossier([&](sl::TypeDossier& d) {
      d.NumeroEleve = AEleve;
      d.DateDossier = ADate;
    });
  };
  const Cardinal d3 = dossier(Eleve1, D(2026, 11, 3) + 0.9);
  const Cardinal d1 = dossier(Eleve1, D(2026, 11, 1) + 0.2);
  const Cardinal d2 = dossier(Eleve1, D(2026, 11, 2));
  dossier(autre, D(2026, 11, 2));
  EXPECT_THAT(TDossier::ListeDossiersDEleve(Eleve1), ElementsAre(d1, d2, d3));
  EXPECT_THAT(TDossier::ListeDossiersDEleve(Eleve1, D(2026, 11, 1), D(2026, 11, 2)), ElementsAre(d1, d2));
  EXPECT_THAT(TDossier::ListeDossiersDEleve(Eleve1, D(2026, 11, 3), D(2026, 11, 3)), ElementsAre(d3));
  EXPECT_THAT(TDossier::ListeDossiersDEleve(Eleve1, D(2026, 11, 4), D(2026, 11, 1)), IsEmpty());

  sl::TypeDossier cle;
  cle.NumeroEleve = Eleve1;
  cle.DateDossier = D(2026, 11, 1) + 0.2;
  EXPECT_EQ(TDossier::GetArticleNumero(cle), d1);
  cle.DateDossier = D(2026, 11, 1);
  EXPECT_EQ(TDossier::GetArticleNumero(cle), 0u);
}

TEST_F(Dossiers, ReasonsPlacesActorsAndPublication) {
  const Cardinal sante = Objet(u"Malaise", C::CD_Sante);
  const Cardinal bagarre = Objet(u"Bagarre", C::CD_Comportement);
  auto o = Base->XiObjetDossier()->Get(bagarre);
  o.Couleur = CouleurRVB(1, 2, 3);
  Base->XiObjetDossier()->ModifierArticle(bagarre, o);
  EXPECT_THAT(TObjetDossier::GetListeArticleDeGenreCategorieDossier(C::CD_Comportement), ElementsAre(bagarre, Motif));
  EXPECT_THAT(TObjetDossier::GetListeArticleDeGenreCategorieDossier(C::CD_Sante), ElementsAre(sante));
  std::vector<Cardinal> vus;
  ParcourirObjetsDossierDeCategorie(C::CD_Comportement, [&] {
    vus.push_back(Base->XiObjetDossier()->NumArticleCourant);
    return true;
  });
  EXPECT_THAT(vus, ElementsAre(bagarre));
  EXPECT_TRUE(ObjetDossierExigeUnDossier(Motif));
  EXPECT_FALSE(ObjetDossierExigeUnDossier(sante));
  EXPECT_FALSE(ObjetDossierExigeUnDossier(0));
  EXPECT_EQ(CouleurObjetDossier(bagarre), CouleurRVB(1, 2, 3));
  EXPECT_EQ(CouleurObjetDossier(0), CouleurRVB(255, 255, 255));
  EXPECT_EQ(CouleurObjetDossier(999), kCouleurBlanche);
  EXPECT_EQ(TObjetDossier::StrLibelle(sante), u"Malaise");
  EXPECT_THROW(TObjetDossier::StrLibelle(999), objectdb::EExceptionArticleInexistant);

  const Cardinal atelier = Lieu(u"Atelier", sh::TypeGenreLieuDossier::LD_Stage);
  const Cardinal bureau = Lieu(u"Bureau", sh::TypeGenreLieuDossier::LD_Stage);
  EXPECT_THAT(TListeLieuDossier::GetTableauArticlesDeGenre(sh::TypeGenreLieuDossier::LD_Stage),
              ElementsAre(atelier, bureau));
  EXPECT_EQ(TLieuDossier::StrNom(Cour), u"Cour");
  EXPECT_EQ(StrNomLieuDossierNumero(0), u"");
  Base->XiLieuDossier()->AccederParNumero(bureau);
  EXPECT_EQ(StrNomLieuDossierCourant(), u"Bureau");
  EXPECT_EQ(StrNomActeurDossierNumero(Victime), u"Un autre élève");
  EXPECT_EQ(StrNomActeurDossierNumero(999), u"");
  Base->XiActeurDossier()->AccederParNumero(Temoin);
  EXPECT_EQ(StrNomActeurDossierCourant(), u"Un professeur");

  const Cardinal publie = Dossier([](sl::TypeDossier& d) { d.PublicationWeb = true; });
  EXPECT_TRUE(DossierEstPublie(publie));
  EXPECT_FALSE(DossierEstPublie(Dossier()));
  EXPECT_FALSE(DossierEstPublie(0));
  EXPECT_EQ(TDossier::StrCommentaire(Dossier([](sl::TypeDossier& d) { d.Commentaire = u"vu"; })), u"vu");
}

TEST_F(Dossiers, AnOldBaseKeepsOneFileOfAPunishmentHeldOnlyByFilesOfItsOwn) {
  // Three files each holding only the first punishment.
  const Cardinal p1 = Punition(Motif);
  const Cardinal seuls[] = {Dossier(), Dossier(), Dossier()};
  for (const Cardinal d : seuls) Element(d, GE::GE_Punition, p1);
  // The second is in a file with a sanction, and in a file of its own.
  const Cardinal p2 = Punition(Motif);
  const Cardinal partage = Dossier();
  Element(partage, GE::GE_Sanction, Sanction());
  Element(partage, GE::GE_Punition, p2);
  const Cardinal propre = Dossier();
  Element(propre, GE::GE_Punition, p2);
  // The third is in one file only.
  const Cardinal p3 = Punition(Motif);
  const Cardinal unique = Dossier();
  Element(unique, GE::GE_Punition, p3);

  CorrigerDossiersApresChargement(core::TypeVersion(9, 0, 0, 11));
  EXPECT_THAT(ServiceDossiers->Appels, IsEmpty());

  Base->XiDossier()->AccederParNumero(unique);
  CorrigerDossiersApresChargement(core::TypeVersion(9, 0, 0, 10));
  EXPECT_THAT(ServiceDossiers->Appels,
              ElementsAre("Supprimer " + std::to_string(seuls[0]), "Supprimer " + std::to_string(seuls[1]),
                          "Supprimer " + std::to_string(propre)));
  EXPECT_EQ(NombreDossiersDElement(GE::GE_Punition, p1), 1u);
  EXPECT_TRUE(Base->XiDossier()->Lire(seuls[2]));
  EXPECT_EQ(NombreDossiersDElement(GE::GE_Punition, p2), 1u);
  EXPECT_TRUE(Base->XiDossier()->Lire(partage));
  EXPECT_EQ(NombreDossiersDElement(GE::GE_Punition, p3), 1u);
  EXPECT_EQ(Base->XiDossier()->NumArticleCourant, unique);
}

TEST_F(Dossiers, CreatingAFileForAnEventPositionsOnItOnlyWhenTheServiceAnswersIt) {
  const Cardinal p = Punition(Motif);
  const Cardinal avant = Dossier();
  for (const auto& r : kReponses) {
    ServiceDossiers->Reponse = r.Reponse;
    ServiceDossiers->Appels.clear();
    Base->XiDossier()->AccederParNumero(avant);
    EXPECT_EQ(CreerDossierPourElementDeGenre(GE::GE_Punition, p, Motif), r.Attendu);
    EXPECT_THAT(ServiceDossiers->Appels,
                ElementsAre("CreerPourElementDeGenre 3 " + std::to_string(p) + " " + std::to_string(Motif)));
    const bool positionne = r.Reponse == business::assessment::essai::TypeReponse::Succes;
    EXPECT_EQ(Base->XiDossier()->NumArticleCourant != avant, positionne);
    if (positionne) {
      EXPECT_EQ(Base->XiDossier()->ArticleCourant.NumeroObjetDossier, Motif);
    }
  }
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(CreerDossierPourElementDeGenre(GE::GE_Punition, p, Motif));
}

TEST_F(Dossiers, DeletionWrappers) {
  using business::assessment::essai::TypeReponse;
  for (const auto& r : kReponses) {
    ServiceDossiers->Reponse = r.Reponse;
    const Cardinal d = Dossier();
    EXPECT_EQ(SupprimerDossier(d), r.Attendu);
    EXPECT_EQ(Base->XiDossier()->Lire(d) == nullptr, r.Reponse == TypeReponse::Nil || r.Reponse == TypeReponse::Succes);
  }
  const Cardinal d2 = Dossier(), d3 = Dossier();
  ServiceDossiers->Reponse = TypeReponse::Nil;
  ServiceDossiers->Appels.clear();
  EXPECT_TRUE(SupprimerTableauDossiers({}));
  EXPECT_THAT(ServiceDossiers->Appels, IsEmpty());
  EXPECT_TRUE(SupprimerTableauDossiers({d2}));
  Base->XiDossier()->AccederParNumero(d3);
  EXPECT_TRUE(SupprimerDossierCourant());
  EXPECT_THAT(
      ServiceDossiers->Appels,
      ElementsAre("SupprimerTableau " + std::to_string(d2) + " " +
                      std::to_string(static_cast<int>(objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur)),
                  "Supprimer " + std::to_string(d3)));
  EXPECT_FALSE(Base->XiDossier()->Lire(d2));
  EXPECT_FALSE(Base->XiDossier()->Lire(d3));
}

}  // namespace
}  // namespace business::people::essai::vlq_dossier_test
