// Follow-ups: the element checked through its genre, the thirteen-field
// uniqueness, the lookups by element and by sending date.
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/schoollife/EssaiAbsencesSuivies_test.h"

namespace model::schoollife::table_vlq_suivi_absence_retard_test {
namespace {

using essai::Creer;
using essai::Message;
using essai::TBaseAbsencesSuivies;
using G = TypeGenreSuivi;

constexpr core::TDateTime kJour = 46300.25;

class SuivisAbsences : public ::testing::Test {
 protected:
  TypeSuiviAbsenceRetard Suivi(G AGenre, Cardinal AElement) {
    TypeSuiviAbsenceRetard s;
    B.Suivis->InitialiserArticle(s);
    s.GenreSuivi = AGenre;
    s.NumeroElement = AElement;
    s.Envoi.Date = kJour;
    s.Envoi.Interlocuteur = u"Mme Durand";
    s.Commentaire = u"Appel du matin";
    return s;
  }
  Cardinal Creer(TypeSuiviAbsenceRetard s) { return essai::Creer(*B.Suivis, s); }

  TBaseAbsencesSuivies B;
  Cardinal FAbsence = B.AbsenceEleve();
};

TEST_F(SuivisAbsences, FollowUpsDifferingOnlyOutsideTheKeyAreRefusedAndCaseIsIgnored) {
  const TypeSuiviAbsenceRetard modele = Suivi(G::SuiviAbsence, FAbsence);
  ASSERT_NE(Creer(modele), 0u);
  struct TCas {
    const char* Nom;
    std::function<void(TypeSuiviAbsenceRetard&)> Changer;
    bool Accepte;
  };
  const TCas cas[] = {
      {"file name", [](auto& s) { s.NomFichier = u"lettre.pdf"; }, false},
      {"web publication", [](auto& s) { s.PublicationWeb = true; }, false},
      {"letter model and unfolding", [](auto& s) { s.NomModeleCourrier = u"Modèle"; s.Deploye = true; }, false},
      {"comment in capitals", [](auto& s) { s.Commentaire = u"APPEL DU MATIN"; }, false},
      {"interlocutor in capitals", [](auto& s) { s.Envoi.Interlocuteur = u"MME DURAND"; }, false},
      {"sending date", [](auto& s) { s.Envoi.Date = kJour + 1; }, true},
      {"comment", [](auto& s) { s.Commentaire = u"Appel du soir"; }, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeSuiviAbsenceRetard s = modele;
    c.Changer(s);
    EXPECT_EQ(Creer(s) != 0, c.Accepte);
  }
  EXPECT_EQ(B.Suivis->NombreArticles(), 3u);
}

TEST_F(SuivisAbsences, TheElementIsCheckedInTheTableOfItsGenreAndAnAdministrativeOneNowhere) {
  EXPECT_NE(Creer(Suivi(G::SuiviAdministratif, 0)), 0u);
  EXPECT_NE(Creer(Suivi(G::SuiviAdministratif, 99)), 0u);
  EXPECT_EQ(Message([&] { Creer(Suivi(G::SuiviAbsence, 0)); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiSuiviAbsenceRetard : NumeroElement -> Table du genre GenreSuivi");
  for (const G g : {G::SuiviRetard, G::SuiviAbsenceRepas, G::SuiviAbsenceInternat})
    EXPECT_THROW(Creer(Suivi(g, FAbsence)), objectdb::EExceptionReferencementInvalide) << static_cast<int>(g);

  // Turned into a lateness's follow-up while no lateness has that number.
  const Cardinal n = Creer(Suivi(G::SuiviAbsence, FAbsence));
  TypeSuiviAbsenceRetard s = B.Suivis->Get(n);
  s.GenreSuivi = G::SuiviRetard;
  EXPECT_THROW(B.Suivis->ModifierCS(n, s), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(B.Suivis->Get(n).GenreSuivi, G::SuiviAbsence);
  ASSERT_EQ(B.Retard(), FAbsence);
  EXPECT_NO_THROW(B.Suivis->ModifierCS(n, s));
}

TEST_F(SuivisAbsences, AFollowedAbsenceIsDeletedOnlyAfterItsFollowUps) {
  const Cardinal n = Creer(Suivi(G::SuiviAbsence, FAbsence));
  EXPECT_THROW(B.Absences->DetruireCS(FAbsence), objectdb::EExceptionReferencementArticleSurSuppression);
  B.Suivis->DetruireCS(n);
  EXPECT_NO_THROW(B.Absences->DetruireCS(FAbsence));
}

TEST_F(SuivisAbsences, ALatenessFollowUpsNeverIncludeThoseOfTheAbsenceOfTheSameNumber) {
  const Cardinal retard = B.Retard();
  ASSERT_EQ(retard, FAbsence);
  const Cardinal deAbsence = Creer(Suivi(G::SuiviAbsence, FAbsence));
  TypeSuiviAbsenceRetard tard = Suivi(G::SuiviRetard, retard);
  tard.Envoi.Date = kJour + 2;
  const Cardinal deRetard2 = Creer(tard);
  tard.Envoi.Date = kJour + 1;
  const Cardinal deRetard1 = Creer(tard);
  // In the order of the other key fields: here the sending date.
  EXPECT_EQ(B.Suivis->NumerosArticlesDElementNumeroEtGenre(retard, G::SuiviRetard),
            (TCardinalDynArray{deRetard1, deRetard2}));
  EXPECT_EQ(B.Suivis->NumerosArticlesDElementNumeroEtGenre(FAbsence, G::SuiviAbsence), TCardinalDynArray{deAbsence});
  EXPECT_EQ(B.Suivis->NumerosArticlesDElementNumeroEtGenre(FAbsence, G::SuiviAbsenceRepas), TCardinalDynArray{});
}

TEST_F(SuivisAbsences, TheSendingWindowHoldsBothBoundsExactly) {
  TypeSuiviAbsenceRetard s = Suivi(G::SuiviAbsence, FAbsence);
  const Cardinal premier = Creer(s);
  s.Envoi.Date = kJour + 1;
  const Cardinal second = Creer(s);
  s.Envoi.Date = 0;
  const Cardinal jamaisEnvoye = Creer(s);
  s.Envoi.Date = kJour;
  s.Commentaire = u"Relance";
  const Cardinal memeJour = Creer(s);
  EXPECT_EQ(B.Suivis->NumerosArticlesEntreDeuxDates(kJour, kJour), (TCardinalDynArray{premier, memeJour}));
  EXPECT_EQ(B.Suivis->NumerosArticlesEntreDeuxDates(kJour, kJour + 1), (TCardinalDynArray{premier, memeJour, second}));
  EXPECT_EQ(B.Suivis->NumerosArticlesEntreDeuxDates(kJour + 1, kJour), TCardinalDynArray{});
  // A bound a hair off the date is not the date.
  EXPECT_EQ(B.Suivis->NumerosArticlesEntreDeuxDates(kJour + 1e-9, kJour + 0.5), TCardinalDynArray{});
  EXPECT_EQ(B.Suivis->NumerosArticlesEntreDeuxDates(-1, kJour - 1), TCardinalDynArray{jamaisEnvoye});
}

TEST_F(SuivisAbsences, TheKeyLookupTakesItsTextsAtTheirShortCapacities) {
  const TypeSuiviAbsenceRetard court = Suivi(G::SuiviAbsence, FAbsence);
  const Cardinal n = Creer(court);
  const auto chercher = [&](const TypeSuiviAbsenceRetard& s) {
    return B.Suivis->NumeroArticleDElementSuivi(s.GenreSuivi, s.NumeroElement, s.Envoi.NumeroMedia,
                                                s.Reponse.NumeroMedia, s.NumeroLettreType, s.NumeroSMSType,
                                                s.Envoi.NumeroPersonnel, s.Envoi.Date, s.Envoi.Interlocuteur,
                                                s.Commentaire, s.Reponse.NumeroPersonnel, s.Reponse.Date,
                                                s.Reponse.Interlocuteur);
  };
  EXPECT_EQ(chercher(court), n);
  TypeSuiviAbsenceRetard autre = court;
  autre.Reponse.Date = kJour;
  EXPECT_EQ(chercher(autre), 0u);

  TypeSuiviAbsenceRetard long_ = court;
  long_.Commentaire = core::String(51, u'c');
  const Cardinal commentaireLong = Creer(long_);
  ASSERT_NE(commentaireLong, 0u);
  EXPECT_EQ(chercher(long_), 0u);
  long_.Commentaire = core::String(50, u'c');
  EXPECT_EQ(chercher(long_), 0u);  // the stored 51 characters are not these 50
  long_.Envoi.Interlocuteur = core::String(81, u'i');
  long_.Commentaire = u"";
  ASSERT_NE(Creer(long_), 0u);
  EXPECT_EQ(chercher(long_), 0u);
}

TEST_F(SuivisAbsences, MediaAndStaffAreFoundOnTheirOwnSideOfTheExchange) {
  const Cardinal telephone = essai::Creer(*B.Medias, TypeMedia{0, 1, u"TEL", u"Téléphone", true});
  const Cardinal courrier = essai::Creer(*B.Medias, TypeMedia{0, 8, u"COU", u"Courrier", false});
  TypeSuiviAbsenceRetard s = Suivi(G::SuiviAbsence, FAbsence);
  s.Envoi.NumeroMedia = telephone;
  s.Reponse.NumeroMedia = courrier;
  const Cardinal n = Creer(s);
  EXPECT_EQ(B.Suivis->NumerosArticlesDeMediaNumeroALEnvoi(telephone), TCardinalDynArray{n});
  EXPECT_EQ(B.Suivis->NumerosArticlesDeMediaNumeroEnReponse(telephone), TCardinalDynArray{});
  EXPECT_EQ(B.Suivis->NumerosArticlesDeMediaNumeroEnReponse(courrier), TCardinalDynArray{n});
  EXPECT_EQ(B.Suivis->NumerosArticlesDePersonnelEnvoiNumero(0), TCardinalDynArray{n});
  EXPECT_THROW(B.Medias->DetruireCS(courrier), objectdb::EExceptionReferencementArticleSurSuppression);
  s.Reponse.NumeroPersonnel = 3;
  EXPECT_THROW(Creer(s), objectdb::EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_suivi_absence_retard_test
