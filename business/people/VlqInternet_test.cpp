#include <gtest/gtest.h>

#include <stdexcept>

#include "business/people/VlqInternetCategorie.h"
#include "business/people/VlqInternetEssai_test.h"
#include "business/people/VlqInternetEvenement.h"
#include "business/people/VlqInternetInformationsDiverses.h"
#include "business/people/VlqInternetListeReponse.h"
#include "business/people/VlqInternetRelationActualitePublic.h"
#include "business/people/VlqInternetRelationEvenementPublic.h"
#include "business/people/VlqInternetRepas.h"
#include "business/people/VlqInternetReponseQuest.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace business::people::vlq_internet_test {
namespace {

using essai::D;
using G = model::shared::TypeGenreInternetPublic;
using model::schoollife::TypeReponseEnumere;
using model::shared::TypeGenreInternetEvenement;

class Internet : public essai::TFixtureBase {
 protected:
  Cardinal Parent(const String& ANom) { return essai::Responsable(*Base, ANom, u""); }
  Cardinal Categorie = 0;
  void SetUp() override {
    TFixtureBase::SetUp();
    Categorie = essai::CategorieInternet(*Base, u"Vie scolaire");
  }
};

struct CasPeriode {
  const char* Nom;
  TDateTime Debut, Fin, HeureDebut, HeureFin;
  bool SansHoraire;
  const char16_t* Attendu;
};

TEST_F(Internet, ThePeriodTextOfAnEventByItsDaysAndTimes) {
  const TDateTime h830 = platform::EncoderHeure(8, 30, 0), h10 = platform::EncoderHeure(10, 0, 0);
  const TDateTime jour = D(2026, 10, 5), lendemain = D(2026, 10, 6);
  const CasPeriode cas[] = {
      {"one day, two times", jour, jour, h830, h10, false, u"De 8h30 à 10h00"},
      {"one day, equal times", jour, jour, h830, h830, false, u"A 8h30"},
      {"one day without times", jour, jour, h830, h10, true, u""},
      {"two days with times", jour, lendemain, h830, h10, false, u"Du 05 octobre à 8h30 au 06 octobre à 10h00"},
      {"two days without times", jour, lendemain, h830, h10, true, u"Du 05 octobre au 06 octobre"},
  };
  for (const auto& c : cas) {
    const Cardinal e = essai::Evenement(*Base, platform::U16(c.Nom), [&](model::shared::TypeInternetEvenement& r) {
      r.DateDeDebut = c.Debut;
      r.DateDeFin = c.Fin;
      r.HeureDeDebut = c.HeureDebut;
      r.HeureDeFin = c.HeureFin;
      r.SansHoraire = c.SansHoraire;
    });
    EXPECT_EQ(TInternetEvenement::StrPeriode(e), c.Attendu) << c.Nom;
  }
  EXPECT_THROW(TInternetEvenement::StrPeriode(999), std::exception);
}

TEST_F(Internet, AClassCouncilIsNotModifiableAndAFreeNumberIs) {
  const Cardinal classe = Classe(u"3A");
  const auto conseil = [&](const String& ATitre, Cardinal ASession) {
    return essai::Evenement(*Base, ATitre, [&](model::shared::TypeInternetEvenement& r) {
      r.Genre = TypeGenreInternetEvenement::GIE_ConseilDeClasse;
      r.IdentZktSession = ASession;
    });
  };
  const Cardinal c1 = conseil(u"Conseil T1", 11), c2 = conseil(u"Conseil T2", 12);
  const Cardinal sortie = essai::Evenement(*Base, u"Sortie", [](model::shared::TypeInternetEvenement&) {});
  for (const Cardinal e : {c1, c2, sortie}) essai::PublicEvenement(*Base, e, G::InternetPublic_Classe, classe);
  EXPECT_FALSE(TInternetEvenement::EstModifiable(c1));
  EXPECT_TRUE(TInternetEvenement::EstUnConseilDeClasse(c1));
  EXPECT_TRUE(TInternetEvenement::EstModifiable(sortie));
  EXPECT_TRUE(TInternetEvenement::EstModifiable(999));
  EXPECT_FALSE(TInternetEvenement::EstUnConseilDeClasse(999));
  EXPECT_EQ(TInternetEvenement::StrTitre(sortie), u"Sortie");
  EXPECT_EQ(TInternetRelationEvenementPublic::GetTableauEvenementsConseilDeClasse(classe),
            (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(TInternetRelationEvenementPublic::GetEvenementConseilDeClasseEtIdentSessionVad(classe, 12), c2);
  EXPECT_EQ(TInternetRelationEvenementPublic::GetEvenementConseilDeClasseEtIdentSessionVad(classe, 13), 0u);
}

TEST_F(Internet, AnEventsRowsOfASetOfKindsComeKindByKindClassesFirst) {
  const Cardinal e = essai::Evenement(*Base, u"Reunion", [](model::shared::TypeInternetEvenement&) {});
  const Cardinal p1 = Parent(u"Martin"), p2 = Parent(u"Durand");
  const Cardinal classe = Classe(u"4B");
  const Cardinal rp2 = essai::PublicEvenement(*Base, e, G::InternetPublic_Parent, p2);
  const Cardinal rp1 = essai::PublicEvenement(*Base, e, G::InternetPublic_Parent, p1);
  const Cardinal rc = essai::PublicEvenement(*Base, e, G::InternetPublic_Classe, classe);
  essai::PublicEvenement(*Base, e, G::InternetPublic_Professeur, 1);
  const TCardinalDynArray parents = p1 < p2 ? TCardinalDynArray{rp1, rp2} : TCardinalDynArray{rp2, rp1};
  TCardinalDynArray attendu{rc};
  attendu.insert(attendu.end(), parents.begin(), parents.end());
  EXPECT_EQ(TInternetRelationEvenementPublic::GetTableauRelationsDEvenementNumero(
                e, model::shared::TypeListeInternetPublics{G::InternetPublic_Parent, G::InternetPublic_Classe}),
            attendu);
  EXPECT_EQ(TInternetRelationEvenementPublic::GetNbrDEvenements(e, G::InternetPublic_Parent), 2u);
  EXPECT_EQ(TInternetRelationEvenementPublic::GetArticleNumero(e, p1, G::InternetPublic_Parent), rp1);
  EXPECT_EQ(TInternetRelationEvenementPublic::GetArticleNumero(e, p1, G::InternetPublic_Eleve), 0u);
  EXPECT_EQ(TInternetRelationEvenementPublic::GetTableauEvenementsDePublic(p2, G::InternetPublic_Parent),
            TCardinalDynArray{e});
  EXPECT_EQ(TInternetRelationEvenementPublic::StrInfos(rc),
            u"Ident = " + platform::U16(std::to_string(Base->XiInternetRelationEvenementPublic()->Get(rc).Ident)) + u";");
  EXPECT_THROW(TInternetRelationEvenementPublic::StrInfos(999), std::exception);
}

TEST_F(Internet, AnItemsReadersCountOnlyThoseOfTheKindWhoReadIt) {
  const Cardinal a = essai::Actualite(*Base, Categorie, u"Kermesse");
  const Cardinal autre = essai::Actualite(*Base, Categorie, u"Cantine");
  const Cardinal p1 = Parent(u"A"), p2 = Parent(u"B"), p3 = Parent(u"C");
  essai::PublicActualite(*Base, a, G::InternetPublic_Parent, p1, true);
  const Cardinal r2 = essai::PublicActualite(*Base, a, G::InternetPublic_Parent, p2, false);
  essai::PublicActualite(*Base, a, G::InternetPublic_Parent, p3, true);
  essai::PublicActualite(*Base, a, G::InternetPublic_Eleve, p3, true);
  essai::PublicActualite(*Base, autre, G::InternetPublic_Parent, p2, true);
  EXPECT_EQ(TInternetRelationActualitePublic::GetNbrActualitesLusDePublic(a, G::InternetPublic_Parent), 2u);
  EXPECT_TRUE(TInternetRelationActualitePublic::ActualiteEstLu(a, p1, G::InternetPublic_Parent));
  EXPECT_FALSE(TInternetRelationActualitePublic::ActualiteEstLu(a, p2, G::InternetPublic_Parent));
  EXPECT_FALSE(TInternetRelationActualitePublic::ActualiteEstLu(a, p1, G::InternetPublic_Eleve));
  EXPECT_EQ(TInternetRelationActualitePublic::GetArticleNumero(a, p2, G::InternetPublic_Parent), r2);
  EXPECT_FALSE(TInternetRelationActualitePublic::Existe(autre, p1, G::InternetPublic_Parent));
  EXPECT_EQ(TInternetRelationActualitePublic::GetTableauPublicsDActualite(a, G::InternetPublic_Parent),
            (TCardinalDynArray{p1, p2, p3}));
  EXPECT_EQ(TInternetRelationActualitePublic::GetTableauActualitesDePublic(p2, G::InternetPublic_Parent),
            (TCardinalDynArray{a, autre}));
  EXPECT_EQ(TInternetRelationActualitePublic::GetNbrDActualites(a), 4u);
  EXPECT_EQ(TInternetRelationActualitePublic::GetNbrDActualites(a, G::InternetPublic_Parent), 3u);
  EXPECT_EQ(TInternetRelationActualitePublic::GetTableauRelationsDeGenrePublic(G::InternetPublic_Eleve).size(), 1u);
  EXPECT_EQ(TInternetRelationActualitePublic::GetTableauRelationsDActualiteNumero(a, G::InternetPublic_Eleve).size(), 1u);
}

TEST_F(Internet, AnAnswerThatChoseNothingIsNotCountedButExists) {
  const Cardinal q = essai::Actualite(*Base, Categorie, u"Sondage");
  const Cardinal classe = Classe(u"5C");
  const Cardinal e1 = Eleve(u"Un"), e2 = Eleve(u"Deux"), e3 = Eleve(u"Trois"), e4 = Eleve(u"Quatre");
  Appartenance(classe, e3, essai::kPremiere, essai::kDerniere);
  essai::ReponseQuest(*Base, q, e1, TypeReponseEnumere{0, 3});
  const Cardinal r2 = essai::ReponseQuest(*Base, q, e2, TypeReponseEnumere{55});
  essai::ReponseQuest(*Base, q, e3, TypeReponseEnumere{}, u"texte seul");
  EXPECT_EQ(TInternetReponseQuest::NombreReponsesActualite(q), 2u);
  Cardinal n = 0;
  EXPECT_TRUE(TInternetReponseQuest::ExisteReponseActualiteDEleve(q, e2, n));
  EXPECT_EQ(n, r2);
  model::schoollife::TypeInternetReponseQuest reponse;
  EXPECT_TRUE(TInternetReponseQuest::ExisteReponseActualiteDEleve(q, e3, reponse));
  EXPECT_EQ(reponse.TexteReponse, u"texte seul");
  EXPECT_FALSE(TInternetReponseQuest::ExisteReponseActualiteDEleve(q, e4, n));
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(TInternetReponseQuest::ExisteReponseActualiteDeClasse(q, classe));
  EXPECT_FALSE(TInternetReponseQuest::ExisteReponseActualiteDeClasse(q, Classe(u"6D")));
}

TEST_F(Internet, CategoriesItemsAnswerTextsAndMealNames) {
  const Cardinal cachee = essai::CategorieInternet(*Base, u"Brouillons", false);
  EXPECT_TRUE(TInternetCategorie::EstPublie(Categorie));
  EXPECT_FALSE(TInternetCategorie::EstPublie(cachee));
  EXPECT_FALSE(TInternetCategorie::EstPublie(999));
  EXPECT_EQ(TInternetCategorie::StrNom(cachee), u"Brouillons");
  EXPECT_THROW(TInternetCategorie::StrNom(999), std::exception);
  EXPECT_FALSE(TInternetCategorie::SuppressionArticleImpossible(cachee));
  EXPECT_TRUE(TInternetCategorie::SuppressionArticleImpossible(999));

  const Cardinal a1 = essai::Actualite(*Base, Categorie, u"Fête de l'école");
  essai::Actualite(*Base, cachee, u"Autre");
  const Cardinal a3 = essai::Actualite(*Base, Categorie, u"Accueil");
  model::schoollife::TypeInternetInfosDiverses cle;
  cle.Titre = u"  FETE DE L'ECOLE ";
  EXPECT_EQ(TInternetInfosDiverses::GetArticleNumero(cle), a1);
  EXPECT_EQ(TInternetInfosDiverses::GetArticleNumero(0, cle), a1);
  cle.Titre = u"Fête";
  EXPECT_EQ(TInternetInfosDiverses::GetArticleNumero(cle), 0u);
  EXPECT_EQ(TInternetInfosDiverses::GetListeActualitesDeCategorie(Categorie), (TCardinalDynArray{a1, a3}));
  EXPECT_EQ(TInternetInfosDiverses::GetNombreActualitesDeCategorie(cachee), 1u);

  const Cardinal liste = essai::Ligne(Base->XiInternetEnumere(), [](model::shared::TypeInternetEnumere& e) {
    e.Nom = decltype(e.Nom)(u"Oui-non");
  });
  const Cardinal choix = essai::Ligne(Base->XiInternetListeReponse(), [&](model::shared::TypeInternetListeReponse& r) {
    r.NumeroEnumere = liste;
    r.Texte = decltype(r.Texte)(u"Peut-être");
  });
  EXPECT_EQ(TInternetListeReponse::GetTexte(choix), u"Peut-être");
  EXPECT_THROW(TInternetListeReponse::GetTexte(999), std::exception);

  auto* repas = Base->XiInternetRepas();
  const Cardinal midi = essai::Ligne(repas, [](model::shared::TypeInternetRepas& r) {
    r.Date = D(2026, 10, 5);
    r.Nom = decltype(r.Nom)(u"Menu d'automne");
  });
  const Cardinal soir = essai::Ligne(repas, [](model::shared::TypeInternetRepas& r) { r.Date = D(2026, 10, 5) + 0.5; });
  repas->AccederParNumero(soir);
  EXPECT_EQ(StrNomInternetRepasNumero(midi), u"Menu d'automne");
  EXPECT_EQ(StrNomInternetRepasNumero(0), u"");
  EXPECT_EQ(repas->NumArticleCourant, soir);
}

}  // namespace
}  // namespace business::people::vlq_internet_test
