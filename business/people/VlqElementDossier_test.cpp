// Disciplinary-file elements: the events sharing a file, the display texts
// and colours of each kind of event, the walks, and what the file and event
// services gather before they delete.
#include "business/people/VlqElementDossier.h"

#include <gmock/gmock.h>

#include "business/people/EssaiDiscipline_test.h"
#include "business/people/EssaiLangue_test.h"
#include "model/queries/Requetes_Places.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"

namespace business::people::essai::vlq_element_dossier_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
namespace sl = model::schoollife;
namespace sh = model::shared;

class ElementsDossier : public TFixtureDiscipline {
 protected:
  Cardinal Place(TDateTime ADate) { return static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(ADate)); }
  Cardinal Media(const String& ALibelle, bool AEnvoi) {
    return Ligne(Base->XiMedia(), [&](sl::TypeMedia& m) {
      m.Libelle = decltype(m.Libelle)(ALibelle);
      m.Envoi = AEnvoi;
    });
  }
  Cardinal Professeur(const String& ANom, const String& APrenom) {
    return Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
      p.Nom = decltype(p.Nom)(ANom);
      p.Prenom = decltype(p.Prenom)(APrenom);
    });
  }
};

TEST_F(ElementsDossier, ThePunishmentsSharingAFileWithAnAbsenceComeOnceInTheOrderMet) {
  const Cardinal absence = Absence(10), autreAbsence = Absence(30);
  const Cardinal p1 = Punition(), p2 = Punition(), p3 = Punition(), p4 = Punition();
  const Cardinal f1 = Dossier(), f2 = Dossier(), f3 = Dossier();
  Element(f1, GE::GE_Punition, p2);
  Element(f1, GE::GE_Absence, absence);
  Element(f1, GE::GE_Punition, p1);
  Element(f2, GE::GE_Punition, p3);
  Element(f2, GE::GE_Sanction, Sanction());
  Element(f2, GE::GE_Punition, p2);
  Element(f2, GE::GE_Absence, absence);
  Element(f3, GE::GE_Punition, p4);
  Element(f3, GE::GE_Absence, autreAbsence);
  EXPECT_THAT(TElementDossier::GetTableauElementDeGenreDElementEtGenre(GE::GE_Punition, absence, GE::GE_Absence),
              ElementsAre(p2, p1, p3));
  EXPECT_THAT(TElementDossier::GetTableauElementDeGenreDElementEtGenre(GE::GE_Absence, p2, GE::GE_Punition),
              ElementsAre(absence));
  // The source is not excluded from its own kind.
  EXPECT_THAT(TElementDossier::GetTableauElementDeGenreDElementEtGenre(GE::GE_Punition, p4, GE::GE_Punition),
              ElementsAre(p4));
  EXPECT_THAT(TElementDossier::GetTableauElementDeGenreDElementEtGenre(GE::GE_Punition, 999, GE::GE_Absence),
              IsEmpty());
}

TEST_F(ElementsDossier, EachKindHasItsInitialColourAndTitle) {
  const TModuleLangue langue(kTextesMedias);
  const Cardinal telephone = Media(u"Téléphone", true);
  const Cardinal f = Dossier();
  const Cardinal retard = Ligne(Base->XiRetard(), [&](sl::TypeRetard& r) {
    r.NumeroEleve = Eleve1;
    r.Place = Place(D(2026, 10, 8));
  });
  const Cardinal matiere = Ligne(Base->XiMatiere(), [](sh::TypeMatiere& m) { m.Libelle = u"EPS"; });
  const Cardinal dispense = Ligne(Base->XiDispense(), [&](sl::TypeDispense& d) {
    d.NumeroEleve = Eleve1;
    d.NumeroMatiere = matiere;
    d.DateDebut = D(2026, 10, 1);
    d.DateFin = D(2026, 10, 3);
  });
  struct TCas {
    GE Genre;
    Cardinal Evenement;
    String Initiale;
    TColor Couleur;
    String Titre;
  };
  const TCas cas[] = {
      {GE::GE_Absence, Absence(Place(D(2026, 10, 8))), u"A", CouleurRVB(245, 222, 179), u"Absence"},
      {GE::GE_Retard, retard, u"R", CouleurRVB(218, 222, 255), u"Retard"},
      {GE::GE_Dispense, dispense, u"D", CouleurRVB(204, 255, 153), u"Dispense"},
      {GE::GE_Punition, Punition(), u"P", CouleurRVB(255, 153, 51), u"Retenue"},
      {GE::GE_Sanction, Sanction(), u"S", CouleurRVB(255, 51, 51), u"Blâme"},
      {GE::GE_Communication, Communication([&](sl::TypeCommunication& c) { c.NumeroMedia = telephone; }), u"C",
       CouleurRVB(204, 255, 255), u"Téléphone"},
  };
  for (const TCas& c : cas) {
    const Cardinal e = Element(f, c.Genre, c.Evenement);
    EXPECT_EQ(TElementDossier::StrIntiale(e), c.Initiale);
    EXPECT_EQ(TElementDossier::GetCouleur(e), c.Couleur) << c.Initiale.size();
    EXPECT_EQ(TElementDossier::StrTitre(e), c.Titre);
  }
  EXPECT_EQ(CouleurRVB(255, 153, 51), 0x3399FF);
  EXPECT_THROW(TElementDossier::StrTitre(999), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(TElementDossier::GetCouleur(999), objectdb::EExceptionArticleInexistant);
  EXPECT_FALSE(TElementDossier::EstUnArticleParDefaut(1));
  EXPECT_FALSE(TElementDossier::SuppressionArticleImpossible(1));
}

TEST_F(ElementsDossier, DatesResponsiblesCommentsAndCircumstancesByKind) {
  const TModuleLangue langue("<chaine cle=\"VlqPunitionExclusionCours\">Exclusion de cours</chaine>\r\n");
  const Cardinal exclusion = Ligne(Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
    n.Libelle = model::shared::TypeChaineCourte50(u"Exclusion de cours");
    n.GenrePunition = sl::TypeGenrePunition::GP_ExclusionCours;
  });
  const Cardinal dupont = Professeur(u"DUPONT", u"Jean");
  const Cardinal leroy = Personnel(u"LEROY", u"Anne");
  const Cardinal retenue = Punition([&](sl::TypePunition& p) {
    p.DateDemande = D(2026, 10, 5) + 0.6;
    p.NumeroPersonnelDemandeur = leroy;
    p.Circonstance = u"En étude";
  });
  for (const String& commentaire : {String(u"Copier\r\nles règles"), String(u"Ranger")})
    Ligne(Base->XiProgrammationPunition(), [&](sl::TypeProgrammationPunition& s) {
      s.NumeroPunition = retenue;
      s.DateExecution = D(2026, 10, 10) + Base->XiProgrammationPunition()->NombreArticles();
      s.Commentaire = commentaire;
    });
  const Cardinal exclu = Punition([&](sl::TypePunition& p) {
    p.NumeroNaturePunition = exclusion;
    p.NumeroProfesseurDemandeur = dupont;
    p.NumeroPersonnelDemandeur = leroy;
  });
  const Cardinal sanction = Sanction([&](sl::TypeSanction& s) {
    s.DateDemande = D(2026, 10, 6);
    s.NumeroPersonnel = leroy;
    s.Commentaire = u"Deux\r\nfois";
  });
  const Cardinal reception = Media(u"Courrier reçu", false);
  const Cardinal communication = Communication([&](sl::TypeCommunication& c) {
    c.Date = D(2026, 10, 7) + 0.4;
    c.NumeroPersonnel = leroy;
    c.NumeroMedia = reception;
    c.Interlocuteur = decltype(c.Interlocuteur)(u"La mère");
    c.Commentaire = decltype(c.Commentaire)(u"Rendez-vous\r\npris");
  });
  const Cardinal matiere = Ligne(Base->XiMatiere(), [](sh::TypeMatiere& m) { m.Libelle = u"EPS"; });
  const Cardinal dispense = Ligne(Base->XiDispense(), [&](sl::TypeDispense& d) {
    d.NumeroEleve = Eleve1;
    d.NumeroMatiere = matiere;
    d.DateDebut = D(2026, 10, 1);
    d.DateFin = D(2026, 11, 3);
    d.Commentaire = decltype(d.Commentaire)(u"Certificat");
  });
  const Cardinal absence = Absence(Place(D(2026, 10, 8)));
  const Cardinal f = Dossier();
  const Cardinal eRetenue = Element(f, GE::GE_Punition, retenue), eExclu = Element(f, GE::GE_Punition, exclu),
                 eSanction = Element(f, GE::GE_Sanction, sanction),
                 eCommunication = Element(f, GE::GE_Communication, communication),
                 eDispense = Element(f, GE::GE_Dispense, dispense), eAbsence = Element(f, GE::GE_Absence, absence);

  using T = TElementDossier;
  EXPECT_EQ(T::StrDate(eRetenue), u"le 05/10/2026");
  EXPECT_EQ(T::StrDate(eSanction), u"le 06/10/2026");
  EXPECT_EQ(T::StrDate(eCommunication), u"07/10/2026");
  EXPECT_EQ(T::StrDate(eDispense), u"du 01/10/2026 au 03/11/2026");
  EXPECT_EQ(T::StrDate(eAbsence), u"Du 08/10 au 08/10");

  EXPECT_EQ(T::StrResponsable(eRetenue), u"LEROY Anne");
  EXPECT_EQ(T::StrResponsable(eExclu), u"DUPONT Jean");  // the teacher first
  EXPECT_EQ(T::StrResponsable(eSanction), u"LEROY Anne");
  EXPECT_EQ(T::StrResponsable(eCommunication), u"LEROY Anne");
  EXPECT_EQ(T::StrResponsable(eDispense), u"");

  EXPECT_EQ(T::StrCommentaire(eRetenue), u"Copier les règles, Ranger");
  EXPECT_EQ(T::StrCommentaire(eExclu), u"Exclusion de cours : DUPONT Jean");
  EXPECT_EQ(T::StrCommentaire(eSanction), u"Deux fois");
  EXPECT_EQ(T::StrCommentaire(eCommunication), u"Rendez-vous pris");
  EXPECT_EQ(T::StrCommentaire(eDispense), u"Certificat");
  EXPECT_EQ(T::StrCommentaire(eAbsence), u"");

  EXPECT_EQ(T::StrCirconstance(eRetenue), u"En étude");
  EXPECT_EQ(T::StrCirconstance(eSanction), u"");
  EXPECT_EQ(T::StrInterlocuteur(eCommunication), u"La mère");
  EXPECT_EQ(T::StrInterlocuteur(eRetenue), u"");
  EXPECT_TRUE(T::EstReponseCourrier(eCommunication));
  EXPECT_FALSE(T::EstReponseCourrier(eSanction));
  const Cardinal envoi = Media(u"Courrier", true);
  const Cardinal eEnvoi =
      Element(f, GE::GE_Communication, Communication([&](sl::TypeCommunication& c) { c.NumeroMedia = envoi; }));
  EXPECT_FALSE(T::EstReponseCourrier(eEnvoi));
  EXPECT_THROW(T::StrDate(999), objectdb::EExceptionArticleInexistant);
}

TEST_F(ElementsDossier, TheLookupFindsTheEventsRowOfTheRecordsFile) {
  const Cardinal p = Punition(), autre = Punition();
  const Cardinal f1 = Dossier(), f2 = Dossier();
  const Cardinal e1 = Element(f1, GE::GE_Punition, p);
  const Cardinal e2 = Element(f2, GE::GE_Punition, p);
  Element(f2, GE::GE_Punition, autre);
  sl::TypeElementDossier cle;
  cle.NumeroDossier = f2;
  cle.GenreElement = GE::GE_Punition;
  cle.NumeroElement = p;
  EXPECT_EQ(TElementDossier::GetArticleNumero(cle), e2);
  cle.NumeroDossier = f1;
  EXPECT_EQ(TElementDossier::GetArticleNumero(cle), e1);
  cle.NumeroElement = autre;  // another event of the kind, not in that file
  EXPECT_EQ(TElementDossier::GetArticleNumero(cle), 0u);
  cle.GenreElement = GE::GE_Sanction;
  cle.NumeroElement = p;
  EXPECT_EQ(TElementDossier::GetArticleNumero(cle), 0u);
}

TEST_F(ElementsDossier, WalksFromAFileAndFromAnEventPositionAndComeBack) {
  const Cardinal p = Punition(), s = Sanction();
  const Cardinal f1 = Dossier(), f2 = Dossier();
  Dossier();  // a file without the events
  const Cardinal e1 = Element(f1, GE::GE_Punition, p), e2 = Element(f1, GE::GE_Sanction, s);
  const Cardinal e3 = Element(f2, GE::GE_Punition, p);
  Base->XiElementDossier()->AccederParNumero(e3);
  Base->XiDossier()->AccederParNumero(f1);
  std::vector<Cardinal> vus;
  const auto noter = [&] {
    vus.push_back(Base->XiElementDossier()->NumArticleCourant);
    return false;
  };
  EXPECT_FALSE(ParcourirElementsDuDossierCourant(noter));
  EXPECT_THAT(vus, ElementsAre(e1, e2));
  EXPECT_EQ(NombreElementsDuDossierCourant(), 2u);
  vus.clear();
  EXPECT_TRUE(ParcourirElementsDuDossier(f1, [&] {
    vus.push_back(Base->XiElementDossier()->NumArticleCourant);
    return true;
  }));
  EXPECT_THAT(vus, ElementsAre(e1));
  vus.clear();
  ParcourirElementsDElement(GE::GE_Punition, p, noter);
  EXPECT_THAT(vus, ElementsAre(e1, e3));
  EXPECT_EQ(Base->XiElementDossier()->NumArticleCourant, e3);

  // The files are gathered first: the callback may remove the event from them.
  std::vector<Cardinal> dossiers;
  ParcourirDossiersDElement(GE::GE_Punition, p, [&] {
    dossiers.push_back(Base->XiDossier()->NumArticleCourant);
    for (const Cardinal e : Base->XiElementDossier()->NumerosArticlesDElementNumeroEtGenre(p, GE::GE_Punition))
      if (Base->XiElementDossier()->Get(e).NumeroDossier == Base->XiDossier()->NumArticleCourant)
        Base->XiElementDossier()->DetruireArticle(e);
    return false;
  });
  EXPECT_THAT(dossiers, ElementsAre(f1, f2));
  EXPECT_EQ(Base->XiDossier()->NumArticleCourant, f1);
  EXPECT_EQ(NombreDossiersDElement(GE::GE_Punition, p), 0u);
  EXPECT_FALSE(ElementEstDansUnDossier(GE::GE_Punition, p));
  EXPECT_TRUE(ElementEstDansUnDossier(GE::GE_Sanction, s));
  EXPECT_EQ(NombreDossiersDElement(GE::GE_Sanction, s), 1u);
}

TEST_F(ElementsDossier, FilesOfAnEventByReasonAloneOrShared) {
  const Cardinal autreMotif = Objet(u"Bagarre", C::CD_Comportement);
  const Cardinal p = Punition(Motif);
  const Cardinal seul = Dossier();
  const Cardinal partage = Dossier([&](sl::TypeDossier& d) { d.NumeroObjetDossier = autreMotif; });
  const Cardinal seulAutre = Dossier([&](sl::TypeDossier& d) { d.NumeroObjetDossier = autreMotif; });
  const Cardinal eSeul = Element(seul, GE::GE_Punition, p);
  const Cardinal ePartage = Element(partage, GE::GE_Punition, p);
  Element(partage, GE::GE_Sanction, Sanction());
  const Cardinal eSeulAutre = Element(seulAutre, GE::GE_Punition, p);

  TCardinalDynArray r{42};
  EXPECT_EQ(DossiersDElementDObjet(r, p, GE::GE_Punition, autreMotif), 2u);
  EXPECT_THAT(r, ElementsAre(partage, seulAutre));
  EXPECT_EQ(DossiersDElementAElementUnique(r, p, GE::GE_Punition), 2u);
  EXPECT_THAT(r, ElementsAre(seul, seulAutre));
  EXPECT_EQ(ElementsDElementDansDossierPartage(r, p, GE::GE_Punition), 1u);
  EXPECT_THAT(r, ElementsAre(ePartage));

  TCardinalDynArray elements{7}, dossiers{7};
  ElementsEtDossiersDeLaPunition(elements, dossiers, p);
  EXPECT_THAT(elements, ElementsAre(eSeul, ePartage, eSeulAutre));
  EXPECT_THAT(dossiers, ElementsAre(seul));  // alone and of the punishment's own reason
  ElementsEtDossiersDeLaPunition(elements, dossiers, 0);
  EXPECT_THAT(elements, IsEmpty());
  EXPECT_THAT(dossiers, IsEmpty());

  const Cardinal s = Sanction([&](sl::TypeSanction& x) { x.NumeroObjetDossier = autreMotif; });
  const Cardinal fs = Dossier([&](sl::TypeDossier& d) { d.NumeroObjetDossier = autreMotif; });
  const Cardinal es = Element(fs, GE::GE_Sanction, s);
  ElementsEtDossiersDeLaSanction(elements, dossiers, s);
  EXPECT_THAT(elements, ElementsAre(es));
  EXPECT_THAT(dossiers, ElementsAre(fs));
}

TEST_F(ElementsDossier, DeletingAFileTakesTheEventsItAloneHolds) {
  const Cardinal libre = Objet(u"Oubli", C::CD_Comportement, false);
  const Cardinal exigee = Punition(Motif), libreP = Punition(libre), partagee = Punition(Motif);
  const Cardinal s = Sanction(), c = Communication(), cPartagee = Communication();
  const Cardinal f = Dossier(), autre = Dossier();
  const Cardinal attendus[] = {Element(f, GE::GE_Punition, exigee),    Element(f, GE::GE_Punition, libreP),
                               Element(f, GE::GE_Punition, partagee),  Element(f, GE::GE_Sanction, s),
                               Element(f, GE::GE_Communication, c),    Element(f, GE::GE_Communication, cPartagee),
                               Element(f, GE::GE_Absence, Absence(10))};
  Element(autre, GE::GE_Punition, partagee);
  Element(autre, GE::GE_Communication, cPartagee);
  TCardinalDynArray elements{5};
  TElementsParGenre evenements{{kCleElementsSanction, {99}}, {u"autre", {1}}};
  ElementsDuDossierASupprimer(elements, evenements, f);
  EXPECT_THAT(elements,
              ElementsAre(attendus[0], attendus[1], attendus[2], attendus[3], attendus[4], attendus[5], attendus[6]));
  EXPECT_THAT(evenements, UnorderedElementsAre(Pair(String(kCleElementsPunition), ElementsAre(exigee)),
                                               Pair(String(kCleElementsSanction), ElementsAre(s)),
                                               Pair(String(kCleElementsCommunication), ElementsAre(c)),
                                               Pair(String(u"autre"), ElementsAre(1u))));
}

}  // namespace
}  // namespace business::people::essai::vlq_element_dossier_test
