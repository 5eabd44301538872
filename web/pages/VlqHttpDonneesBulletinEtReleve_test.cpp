// The bulletin, report card and council pages, their service lines and the
// teachers' appraisal pages.
#include "web/pages/VlqHttpDonneesBulletinEtReleve.h"

#include <gtest/gtest.h>

#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Traduction.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <typeinfo>

#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/EssaiSessionBase_test.h"
#include "web/pages/VlqHttpDonneesBrevet.h"
#include "web/pages/VlqHttpDonneesFicheScolaire.h"
#include "web/pages/VlqHttpDonneesListeServices.h"
#include "web/pages/VlqHttpDonneesResultat.h"
#include "web/pages/EssaiTextes_test.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesBulletinEtReleve_test.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "webserver/JournauxHttp.h"

namespace web::pages {
namespace {

using namespace essai;
using business::assessment::ConstruireNote;
using business::assessment::NoteAbsent;
using business::assessment::NoteDispense;
using X = web::protocol::TXmlDonneesProduit;
using E = webserver::TypeGenreEspace;
namespace mp = model::params;

class Bulletins : public TEcoleBulletins {
 protected:
  using TPage = void (*)(TNoeudXml, TNoeudXml, const TContexteAppel&);
  TNoeudXml Page(TPage APage, E AEspace, Cardinal AEleve = 0, Cardinal APeriode = 0, int AChoix = 4,
                 Cardinal AClasse = 0, Cardinal AProfesseur = 0) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"Page");
    const Cardinal professeur = AProfesseur ? AProfesseur : Petit;
    TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", professeur, -1, u"");
    TXmlDonneesEleve::CreerNoeud(requete, u"Eleve", AEleve ? AEleve : Paul, -1, u"");
    if (AClasse) TXmlDonneesClasse::CreerNoeud(requete, u"Classe", AClasse, -1, u"");
    TXmlDonneesPeriodeNotation::CreerNoeud(requete, u"Periode", APeriode ? APeriode : T1, AChoix, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageReponse");
    APage(racine, requete, Contexte(AEspace, AEspace == E::Espace_Professeur ? professeur : 0));
    return racine;
  }
  TNoeudXml Bulletin_(E AEspace = E::Espace_Parent, Cardinal APeriode = 0, int AChoix = 4) {
    return Page(&THttpDonneesBulletinEtReleve::PageBulletins, AEspace, Paul, APeriode, AChoix);
  }
  TNoeudXml Ligne_(TNoeudXml AReponse, Cardinal AService) {
    return X::GetNoeudParNumero(LiaisonXml(TypeLiaisonXml::Service), AReponse.Enfant(u"ListeServices"), u"Service",
                                AService);
  }
  void Options(std::initializer_list<mp::TypeOptionImpressionServiceBulletin> AOptions, bool AAnnotation = true) {
    mp::TypeParametresImpressionBulletin p;
    for (auto& o : p.Imprimer) {
      o = mp::TypeOptionsImpressionServiceBulletin();
      for (const auto x : AOptions) o.Inclure(x);
    }
    p.ImprimerAnnotation = AAnnotation;
    Base->ParametresImpression()->SetParamImpBulletin(p);
  }
  void Publication(Cardinal AClasse, Cardinal APeriode, bool APublie, core::TDateTime ADate) {
    auto* t = Base->XiRelationPeriodeNotationClasse();
    const Cardinal n = t->NumeroArticleDeClasseEtPeriodeNotation(AClasse, APeriode);
    auto r = t->Get(n);
    r.BulletinPublie = r.RelevePublie = APublie;
    r.DatePublicationBulletin = r.DatePublicationReleve = ADate;
    t->ModifierArticle(n, r);
  }
  Cardinal Appreciation(Cardinal AEleve, Cardinal AClasse, Cardinal AService, Cardinal APeriode, Cardinal ARang,
                        const String& ATexte) {
    return Ligne(Base->XiAppreciation(), [&](ma::TypeAppreciation& a) {
      a.NumeroEleve = AEleve;
      a.NumeroClasse = AClasse;
      a.NumeroService = AService;
      a.NumeroPeriodeNotation = APeriode;
      a.Rang = ARang;
      a.Intitule = ATexte;
    });
  }
  // The student's average in the service over the first trimester.
  TypeNote MoyenneDe(Cardinal AService, Cardinal AEleve) {
    auto& e = business::assessment::TContextePeriodeNotation::Courant();
    const auto avant = e;
    e.NumeroPeriodeNotationCourante = T1;
    e.ChoixNotationCourant = business::assessment::TypeChoixNotation::ParPeriode;
    e.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
    Base->XiEleve()->AccederParNumero(AEleve);
    const TypeNote m = business::people::CalculerMoyennesEleveDuService(AService, 0, Classe_, true, true).Nette;
    e = avant;
    return m;
  }
  Cardinal Maquette() {
    const Cardinal m = Base->XiClasse()->Get(Classe_).NumeroMaquetteReleve;
    if (m) return m;
    const Cardinal n = Ligne(Base->XiMaquetteReleve(), [](ma::TypeMaquetteReleve& r) {
      r.Libelle = decltype(r.Libelle)(u"R");
    });
    auto c = Base->XiClasse()->Get(Classe_);
    c.NumeroMaquetteReleve = n;
    Base->XiClasse()->ModifierArticle(Classe_, c);
    return n;
  }
  template <class F>
  void ModifierMaquette(F AChange) {
    const Cardinal n = Maquette();
    auto m = Base->XiMaquetteReleve()->Get(n);
    AChange(m);
    Base->XiMaquetteReleve()->ModifierArticle(n, m);
  }
  static String Valeur(TNoeudXml ANoeud, core::StringView ANom) { return ANoeud.Enfant(ANom).Texte(); }
  static String Note(TypeNote ANote) { return TexteNote(ANote); }
};

TEST_F(Bulletins, AServiceWithOnlyExemptionsIsPrintedExactlyWithItsOption) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  const Cardinal sport = Service(u"EPS", Martin);
  Devoir(sport, {{Paul, NoteDispense}});
  const struct {
    bool Option;
    E Espace;
    bool Ecrite;
    String Actif;
  } cas[] = {{true, E::Espace_Parent, true, u"-"},
             {false, E::Espace_Parent, false, u"-"},
             {false, E::Espace_Professeur, true, u"false"},
             {true, E::Espace_Professeur, true, u"-"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Option << " " << static_cast<int>(c.Espace));
    if (c.Option)
      Options({O::OISB_Dispense, O::OISB_SansAppreciation});
    else
      Options({O::OISB_SansAppreciation});
    const TNoeudXml ligne = Ligne_(Bulletin_(c.Espace), sport);
    EXPECT_EQ(!ligne.EstNul(), c.Ecrite);
    if (!ligne.EstNul()) {
      EXPECT_EQ(ligne.AttributOu(u"A", u"-"), c.Actif);
    }
  }
}

TEST_F(Bulletins, AMainServiceOfCoefficientZeroIsNotPrintedWithoutItsOption) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}});
  Ligne(Base->XiCoefficientGeneral(), [&](ma::TypeCoefficientGeneral& c) {
    c.NumeroMatiere = Base->XiService()->Get(maths).NumeroMatiere;
    c.NumeroClasse = Classe_;
    c.NumeroPeriodeNotation = T1;
    c.Coefficient = 0;
  });
  Options({O::OISB_SansAppreciation});
  EXPECT_TRUE(Ligne_(Bulletin_(), maths).EstNul());
  Options({O::OISB_SansAppreciation, O::OISB_CoeffNul});
  const TNoeudXml ligne = Ligne_(Bulletin_(), maths);
  ASSERT_FALSE(ligne.EstNul());
  EXPECT_EQ(Valeur(ligne, u"Coefficient"), Note(0));
}

TEST_F(Bulletins, ALineNeedsAnAppraisalUnlessItsOptionSaysOtherwise) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}});
  Options({});
  EXPECT_TRUE(Ligne_(Bulletin_(), maths).EstNul());
  Appreciation(Paul, Classe_, maths, T1, 2, u"Bien");
  EXPECT_FALSE(Ligne_(Bulletin_(), maths).EstNul());
  Options({O::OISB_SansAppreciation});
  EXPECT_FALSE(Ligne_(Bulletin_(), maths).EstNul());
}

TEST_F(Bulletins, ASubLineIsWrittenOnlyWhenItsSubjectLineShowsSubSubjects) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  Options({O::OISB_SansAppreciation});
  const Cardinal maths = Service(u"MATHS", Martin);
  const Cardinal algebre = SousService(maths, u"ALGEBRE", Durand);
  Devoir(algebre, {{Paul, ConstruireNote(15, 0)}});
  for (const bool avec : {true, false}) {
    SCOPED_TRACE(avec);
    ModifierService(maths, [&](ma::TypeService& s) { s.AfficherSousMatiere = avec; });
    const TNoeudXml ligne = Ligne_(Bulletin_(), maths);
    ASSERT_FALSE(ligne.EstNul());
    EXPECT_EQ(Valeur(ligne, u"AvecSousMatiere"), avec ? u"true" : u"false");
    EXPECT_EQ(X::GetNoeudParNumero(LiaisonXml(TypeLiaisonXml::Service), ligne, u"Service", algebre).EstNul(), !avec);
  }
}

TEST_F(Bulletins, TheGroupingOrderIsAHundredWhenNone) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  Options({O::OISB_SansAppreciation});
  const Cardinal maths = Service(u"MATHS", Martin), francais = Service(u"FRANCAIS", Durand);
  ModifierService(francais, [](ma::TypeService& s) {
    s.OrdreRegroupement = 3;
    s.OrdreDansRegroupement = 2;
  });
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}});
  Devoir(francais, {{Paul, ConstruireNote(12, 0)}});
  const TNoeudXml r = Bulletin_();
  EXPECT_EQ(Valeur(Ligne_(r, maths), u"OrdreRegroupement"), u"100");
  EXPECT_EQ(Valeur(Ligne_(r, francais), u"OrdreRegroupement"), u"3");
  EXPECT_EQ(Valeur(Ligne_(r, francais), u"OrdreDansRegroupement"), u"2");
}

TEST_F(Bulletins, AnAverageThatIsAMarkIsShownOnlyWithAnnotations) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, NoteAbsent}});
  const TypeNote moyenne = MoyenneDe(maths, Paul);
  ASSERT_TRUE(static_cast<core::SmallInt>(moyenne) < 0) << moyenne;
  for (const bool annotation : {false, true}) {
    SCOPED_TRACE(annotation);
    Options({O::OISB_Absent, O::OISB_SansAppreciation}, annotation);
    const TNoeudXml ligne = Ligne_(Bulletin_(), maths);
    ASSERT_FALSE(ligne.EstNul());
    EXPECT_EQ(Valeur(ligne, u"MoyenneEleve"), annotation ? Note(moyenne) : Note(business::assessment::NoteSansValeur));
  }
}

TEST_F(Bulletins, TheStudentsAverageIsTheServicesAverage) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  Options({O::OISB_SansAppreciation});
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}, {Anne, ConstruireNote(8, 0)}});
  Devoir(maths, {{Paul, ConstruireNote(15, 50)}, {Anne, ConstruireNote(9, 0)}});
  ModifierBulletin([](ma::TypeBulletin& b) {
    b.AfficherNombreDevoirs = true;
    b.AfficherMoyenneClasse = true;
  });
  const TNoeudXml ligne = Ligne_(Bulletin_(), maths);
  ASSERT_FALSE(ligne.EstNul());
  EXPECT_EQ(Valeur(ligne, u"MoyenneEleve"), Note(ConstruireNote(13, 75)));
  EXPECT_EQ(Valeur(ligne, u"MoyenneClasse"), Note(ConstruireNote(11, 13)));
  EXPECT_EQ(Valeur(ligne, u"NombreDevoirs"), u"2/2");
  EXPECT_TRUE(ligne.Enfant(u"MoyenneAnnuelle").EstNul());
}

TEST_F(Bulletins, TheThirdTrimesterRecallsTheTwoFirst) {
  ModifierBulletin([](ma::TypeBulletin& b) { b.AfficherRappelMoyenne = true; });
  RelationPeriode(Classe_, T3, Bulletin);
  RelationPeriode(Classe_, T2, Bulletin);
  const struct {
    Cardinal Periode;
    std::vector<String> Titres;
  } cas[] = {{T3, {u"Moy. T1", u"Moy. T2"}}, {T2, {u"Moy. T1"}}, {T1, {}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Periode);
    const TNoeudXml p = Bulletin_(E::Espace_Professeur, c.Periode).Enfant(u"ParametresAffichage");
    std::vector<String> titres;
    for (const auto& t : p.Enfants(u"IntitulePeriode")) titres.push_back(t.Texte());
    EXPECT_EQ(titres, c.Titres);
    EXPECT_EQ(Valeur(p, u"NombreMoyennesPeriodes"), Texte(static_cast<Cardinal>(c.Titres.size())));
  }
}

TEST_F(Bulletins, APublishedBulletinShowsFromItsDateOutsideTheTeacherSpace) {
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}});
  const core::TDateTime demain = D(2027, 1, 11);
  Publication(Classe_, T1, true, demain);
  {
    const TNoeudXml r = Bulletin_();
    ASSERT_EQ(r.Enfants().size(), 1u);
    EXPECT_EQ(Valeur(r, u"Message"),
              core::FormaterTexte(core::Traduire(u"VlqHttpDonneesBulletinEtReleve.BulletinNonPublie"), {u"11/01/27"}));
  }
  EXPECT_FALSE(Bulletin_(E::Espace_Professeur).Enfant(u"ListeServices").EstNul());
  Publication(Classe_, T1, true, D(2027, 1, 10));
  EXPECT_FALSE(Bulletin_().Enfant(u"ListeServices").EstNul());
  Publication(Classe_, T1, false, D(2027, 1, 1));
  {
    const TNoeudXml r = Bulletin_(E::Espace_Eleve);
    ASSERT_EQ(r.Enfants().size(), 1u);
    EXPECT_EQ(Valeur(r, u"Message"), u"Le bulletin n'est pas publi\u00E9 pour cette p\u00E9riode");
  }
  // A class without a row for the period shows its bulletin to everyone.
  RelationPeriode(Classe_, T2, Bulletin);
  Base->XiRelationPeriodeNotationClasse()->DetruireArticle(
      Base->XiRelationPeriodeNotationClasse()->NumeroArticleDeClasseEtPeriodeNotation(Classe_, T1));
  EXPECT_FALSE(Bulletin_().Enfant(u"ListeServices").EstNul());
}

TEST_F(Bulletins, TheBulletinsBlocksFollowTheLayoutAndTheChoice) {
  ModifierBulletin([](ma::TypeBulletin& b) {
    for (int i = 0; i < 8; ++i) b.AppreciationsGenerales[static_cast<ma::TypeAppreciationGenerale>(i)].Affiche = false;
    b.AfficherMoyenneGenerale = false;
    b.AfficherAbsences_Pied = b.AfficherRetards_Pied = false;
  });
  const TNoeudXml r = Bulletin_(E::Espace_Parent, 0, 4);
  std::vector<String> noms;
  for (const auto& n : r.Enfants()) noms.push_back(n.Nom());
  EXPECT_EQ(noms, (std::vector<String>{u"Classe", u"ParametresAffichage", u"ListeServices", u"ListeAppreciations"}));
  EXPECT_TRUE(r.Enfant(u"ListeAppreciations").Enfants().empty());
  EXPECT_FALSE(Bulletin_(E::Espace_Parent, 0, 2).Enfant(u"ListePaliers").EstNul());
  // Neither a choice other than by period or by default, nor a missing period, gives anything.
  EXPECT_TRUE(Bulletin_(E::Espace_Parent, 0, 1).Enfants().empty());
  const TNoeudXml requete = DocRequete.CreerRacine(u"Page");
  TXmlDonneesEleve::CreerNoeud(requete, u"Eleve", Paul, -1, u"");
  const TNoeudXml racine = DocReponse.CreerRacine(u"PageReponse");
  THttpDonneesBulletinEtReleve::PageBulletins(racine, requete, Contexte(E::Espace_Parent));
  EXPECT_TRUE(racine.Enfants().empty());
}

TEST_F(Bulletins, AStudentWhoChangedClassGetsTheLastClassWithAnAverage) {
  const Cardinal autre = NouvelleClasse(u"3B", TypeGenreNotation::Trimestrielle);
  RelationPeriode(autre, T1, Bulletin);
  const Cardinal leo = Eleve(u"LEROY", u"L\u00E9o");
  Appartenance(Classe_, leo, kPremiere, D(2026, 10, 15));
  Appartenance(autre, leo, D(2026, 10, 16), kDerniere);
  const Cardinal maths = Service(u"MATHS", Martin), physique = Service(u"PHYSIQUE", Durand, autre);
  Devoir(maths, {{leo, ConstruireNote(12, 0)}}, D(2026, 10, 5));
  const TNoeudXml sans = Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Parent, leo, T1, 4, Classe_);
  EXPECT_EQ(sans.Enfant(u"Classe").AttributOu(u"N", u""), Ident(Base->XiClasse()->NumeroEnIdent(Classe_)));
  Devoir(physique, {{leo, ConstruireNote(9, 0)}}, D(2026, 11, 5));
  const TNoeudXml avec = Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Parent, leo, T1, 4, Classe_);
  EXPECT_EQ(avec.Enfant(u"Classe").AttributOu(u"N", u""), Ident(Base->XiClasse()->NumeroEnIdent(autre)));
  // The teacher gets the class he asks for.
  const TNoeudXml prof = Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Professeur, leo, T1, 4, Classe_);
  EXPECT_EQ(prof.Enfant(u"Classe").AttributOu(u"N", u""), Ident(Base->XiClasse()->NumeroEnIdent(Classe_)));
}

TEST_F(Bulletins, AnAssignmentPublishedTomorrowIsListedOnlyInTheTeacherSpaceWhateverTheBase) {
  const Cardinal maths = Service(u"MATHS", Martin);
  const Cardinal publie = Devoir(maths, {{Paul, ConstruireNote(12, 0)}});
  const Cardinal demain = Devoir(maths, {{Paul, ConstruireNote(14, 0)}}, D(2026, 10, 8), D(2027, 1, 11));
  ModifierMaquette([](ma::TypeMaquetteReleve& m) { m.AfficherDateDevoir = true; });
  const auto devoirs = [&](E AEspace) {
    std::vector<String> r;
    const TNoeudXml ligne = Ligne_(Page(&THttpDonneesBulletinEtReleve::PageReleve, AEspace), maths);
    for (const auto& d : ligne.Enfants(u"Devoir")) r.push_back(d.AttributOu(u"N", u""));
    return r;
  };
  const String a = Ident(Base->XiDevoir()->NumeroEnIdent(publie)), b = Ident(Base->XiDevoir()->NumeroEnIdent(demain));
  for (const Cardinal identifiant : {1u, 61002u}) {
    SCOPED_TRACE(identifiant);
    Base->ParametresPropriete()->SetIdentificateurBase(identifiant);
    EXPECT_EQ(devoirs(E::Espace_Parent), std::vector<String>{a});
    EXPECT_EQ(devoirs(E::Espace_Professeur), (std::vector<String>{a, b}));
  }
  const TNoeudXml ligne = Ligne_(Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Parent), maths);
  EXPECT_EQ(Valeur(ligne.Enfant(u"Devoir"), u"Date"), u"05/10/26");
}

TEST_F(Bulletins, TheCouncilCountsMentionsAndWritesNoneAtZero) {
  const std::vector<Cardinal> avant = [&] {
    std::vector<Cardinal> m;
    for (int i = 0; i < 200; ++i)
      m.push_back(Ligne(Base->XiMention(), [&](ma::TypeMention& x) {
        x.Libelle = decltype(x.Libelle)(u"M" + Texte(static_cast<Cardinal>(i)));
      }));
    return m;
  }();
  for (const Cardinal eleve : {Paul, Anne})
    Ligne(Base->XiRelationPeriodeNotationEleve(), [&](ma::TypeRelationPeriodeNotationEleve& r) {
      r.NumeroEleve = eleve;
      r.NumeroPeriodeNotation = T1;
      r.NumeroMention = avant.back();
    });
  const TNoeudXml r = Page(&THttpDonneesBulletinEtReleve::PageConseilDeClasse, E::Espace_Parent);
  const auto mentions = r.Enfant(u"ListeMentions").Enfants(u"Mention");
  ASSERT_EQ(mentions.size(), 1u);
  EXPECT_EQ(mentions[0].AttributOu(u"N", u""), Ident(Base->XiMention()->NumeroEnIdent(avant.back())));
  EXPECT_EQ(Valeur(mentions[0], u"Nombre"), u"2");
  EXPECT_FALSE(r.Enfant(u"ListeOrientations").EstNul());
  const TNoeudXml appreciation = r.Enfant(u"ListeAppreciations").Enfant(u"Appreciation");
  EXPECT_EQ(appreciation.AttributOu(u"G", u""), u"1");
}

// Paul's family asks in the second trimester for a general path with its
// specialty, option, opinion and comment, then for a vocational one; Anne
// asks for the general path too. The third trimester's kinds are not of
// the period.
TEST_F(Bulletins, TheWishesOfThePeriodAreWordedOnTheBulletinAndCountedByTheCouncil) {
  namespace sl = model::schoollife;
  using GO = ma::TypeGenreOrientation;
  using AV = sl::TypeAvisOrientation;
  RelationPeriode(Classe_, T2, Bulletin);
  ModifierBulletin([](ma::TypeBulletin& b) {
    b.OrientationVisible[GO::CO_DemandeFamilleT2] = true;
    b.OrientationVisible[GO::CO_DemandeFamilleT3] = true;
    b.OrientationVisible[GO::CO_AvisConseil] = true;
  });
  const auto parcours = [&](const String& ALibelle) {
    return Ligne(Base->XiOrientation(), [&](ms::TypeOrientation& o) { o.Libelle = decltype(o.Libelle)(ALibelle); });
  };
  const Cardinal general = parcours(u"2GT"), pro = parcours(u"BAC PRO"), vide = parcours(u"CAP");
  const Cardinal ses = Ligne(Base->XiSpecialite(), [&](sl::TypeSpecialite& x) {
    x.Libelle = decltype(x.Libelle)(u"SES");
    x.NumeroOrientation = general;
  });
  const Cardinal latin = Ligne(Base->XiOption(), [](ms::TypeOption& o) { o.Option1 = decltype(o.Option1)(u"LATIN"); });
  const Cardinal commentaire = Ligne(Base->XiCommentaireOrientation(), [&](sl::TypeCommentaireOrientation& c) {
    c.Libelle = decltype(c.Libelle)(u"Bon\r\nprofil");
    c.NumeroEleve = Paul;
  });
  const auto voeu = [&](Cardinal AEleve, GO AGenre, Cardinal AOrdre, Cardinal AParcours, AV AAvis,
                        Cardinal ASpecialite = 0, Cardinal AOption = 0, Cardinal ACommentaire = 0) {
    Ligne(Base->XiOrientationEleve(), [&](sl::TypeOrientationEleve& v) {
      v.NumeroEleve = AEleve;
      v.GenreOrientation = AGenre;
      v.Ordre = AOrdre;
      v.NumeroOrientation = AParcours;
      v.AvisConseil = AAvis;
      v.NumeroSpecialite = ASpecialite;
      v.NumeroOption = AOption;
      v.NumeroCommentaireOrientation = ACommentaire;
    });
  };
  voeu(Paul, GO::CO_DemandeFamilleT2, 2, pro, AV::AVO_Aucun);
  voeu(Paul, GO::CO_DemandeFamilleT2, 1, general, AV::AVO_Favorable, ses, latin, commentaire);
  voeu(Paul, GO::CO_DemandeFamilleT2, 5, vide, AV::AVO_Favorable);  // beyond the four ranks shown
  voeu(Paul, GO::CO_DemandeFamilleT3, 1, vide, AV::AVO_Reserve);
  voeu(Anne, GO::CO_DemandeFamilleT2, 1, general, AV::AVO_Reserve);
  voeu(Anne, GO::CO_DemandeFamilleT2, 2, pro, AV::AVO_Defavorable);  // not her first wish

  const TNoeudXml bulletin = Page(&THttpDonneesBulletinEtReleve::PageBulletins, E::Espace_Professeur, Paul, T2);
  const auto kinds = bulletin.Enfant(u"ListeOrientations").Enfants(u"Orientation");
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].AttributOu(u"L", u""), u"Demande de la famille");
  EXPECT_EQ(kinds[1].AttributOu(u"L", u""), u"Avis du conseil de classe");
  std::vector<String> intitules;
  for (const auto& i : kinds[0].Enfants(u"Intitule")) intitules.push_back(i.Texte());
  EXPECT_EQ(intitules, (std::vector<String>{u"2GT - SES - LATIN - Avis Favorable (Bon profil)", u"BAC PRO"}));
  EXPECT_TRUE(kinds[1].Enfants().empty());

  const TNoeudXml conseil = Page(&THttpDonneesBulletinEtReleve::PageConseilDeClasse, E::Espace_Professeur, Paul, T2);
  const auto comptes = conseil.Enfant(u"ListeOrientations").Enfants(u"Orientation");
  ASSERT_EQ(comptes.size(), 1u);
  EXPECT_EQ(comptes[0].AttributOu(u"N", u""), Ident(Base->XiOrientation()->NumeroEnIdent(general)));
  EXPECT_EQ(comptes[0].AttributOu(u"L", u""), u"2GT");
  std::vector<String> nombres;
  for (const auto& n : comptes[0].Enfants(u"Nombre")) nombres.push_back(n.Texte());
  EXPECT_EQ(nombres, (std::vector<String>{u"1", u"1", u"0", u"0"}));
  // In the first trimester no family wish is of the period.
  EXPECT_TRUE(Page(&THttpDonneesBulletinEtReleve::PageConseilDeClasse, E::Espace_Professeur, Paul, T1)
                  .Enfant(u"ListeOrientations")
                  .Enfants()
                  .empty());
}

class AppreciationsService : public Bulletins {
 protected:
  TNoeudXml PageApp(bool AReleve, Cardinal AService, Cardinal ARessource = 0, int AGenre = 1) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"Page");
    TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", Martin, -1, u"");
    if (AGenre == 1)
      TXmlDonneesClasse::CreerNoeud(requete, u"Ressource", ARessource ? ARessource : Classe_, 1, u"");
    else
      TXmlDonneesGroupe::CreerNoeud(requete, u"Ressource", ARessource, 2, u"");
    TXmlDonneesService::CreerNoeud(requete, u"Service", AService, -1, u"");
    TXmlDonneesPeriodeNotation::CreerNoeud(requete, u"Periode", T1, 4, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageReponse");
    if (AReleve)
      THttpDonneesBulletinEtReleve::PageAppreciationsReleve(racine, requete, Contexte(E::Espace_Professeur, Martin));
    else
      THttpDonneesBulletinEtReleve::PageAppreciationsBulletin(racine, requete, Contexte(E::Espace_Professeur, Martin));
    return racine;
  }
};

TEST_F(AppreciationsService, ALayoutShowingOnlyTheSecondAppraisalGivesItAlone) {
  ModifierBulletin([](ma::TypeBulletin& b) {
    for (auto& a : b.Appreciations) a.Affiche = false;
    b.Appreciations[1].Affiche = true;
    b.Appreciations[1].IntituleBulletin = decltype(b.Appreciations[1].IntituleBulletin)(u"Progr\u00E8s");
  });
  const Cardinal maths = Service(u"MATHS", Martin);
  Appreciation(Paul, Classe_, maths, T1, 2, u"Bien");
  const TNoeudXml r = PageApp(false, maths);
  const auto eleves = r.Enfants(u"Eleve");
  ASSERT_EQ(eleves.size(), 2u);
  for (const auto& e : eleves) {
    const auto a = e.Enfants(u"Appreciation");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].AttributOu(u"G", u""), u"2");
  }
  const auto titres = r.Enfants(u"IntituleAppreciation");
  ASSERT_EQ(titres.size(), 1u);
  EXPECT_EQ(titres[0].AttributOu(u"G", u""), u"2");
  EXPECT_EQ(titres[0].AttributOu(u"L", u""), core::Traduire(u"EcnAffBulletinAppB") + u" Progr\u00E8s");
  EXPECT_FALSE(r.Enfant(u"AppreciationClasse").Enfant(u"Titre").EstNul());
}

TEST_F(AppreciationsService, TwoLayoutsLeaveTheTitlesEmptyAfterTheirPrefix) {
  ma::TypeBulletin a, b;
  a.Appreciations[0].Affiche = b.Appreciations[0].Affiche = true;
  a.Appreciations[0].IntituleBulletin = decltype(a.Appreciations[0].IntituleBulletin)(u"A");
  b.Appreciations[0].IntituleBulletin = decltype(b.Appreciations[0].IntituleBulletin)(u"B");
  const auto deux = THttpDonneesBulletinEtReleve::TitresAppreciationsProfesseurs({a, b}, true);
  EXPECT_EQ(deux[0], core::Traduire(u"EcnAffBulletinAppA") + u" ");
  EXPECT_EQ(deux[1], u"aucune");
  const auto un = THttpDonneesBulletinEtReleve::TitresAppreciationsProfesseurs({a}, false);
  EXPECT_EQ(un[0], u"A");
}

TEST_F(AppreciationsService, ASubjectWhoseSubSubjectsTakeTheirOwnReportAppraisalsIsNotEditable) {
  const Cardinal maths = Service(u"MATHS", Martin);
  const Cardinal algebre = SousService(maths, u"ALGEBRE", Martin);
  Devoir(algebre, {{Paul, ConstruireNote(12, 0)}});
  ModifierMaquette([](ma::TypeMaquetteReleve& m) {
    m.AfficherAppreciationParSousService = true;
    m.AfficherAppreciations = true;
  });
  const TNoeudXml r = PageApp(true, maths);
  std::vector<std::pair<String, String>> lignes;
  for (const auto& e : r.Enfants(u"Eleve"))
    lignes.emplace_back(e.Enfant(u"Service").AttributOu(u"N", u""), Valeur(e, u"Editable"));
  const std::vector<std::pair<String, String>> attendu = {{IdentService(maths), u"false"},
                                                          {IdentService(algebre), u"true"},
                                                          {IdentService(maths), u"false"},
                                                          {IdentService(algebre), u"true"}};
  EXPECT_EQ(lignes, attendu);
  EXPECT_EQ(r.Enfant(u"IntituleAppreciation").AttributOu(u"L", u""),
            core::Traduire(u"EcnAffApprecationReleveTitreAppreciation"));
}

TEST_F(AppreciationsService, AnAverageThatIsAMarkIsWrittenAsTheMark) {
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, NoteAbsent}, {Anne, ConstruireNote(10, 0)}});
  const TypeNote moyenne = MoyenneDe(maths, Paul);
  const TNoeudXml r = PageApp(false, maths);
  const TNoeudXml paul = X::GetNoeudParNumero(LiaisonXml(TypeLiaisonXml::Eleve), r, u"Eleve", Paul);
  ASSERT_FALSE(paul.EstNul());
  EXPECT_EQ(Valeur(paul, u"MoyenneEleve"), Note(moyenne));
  EXPECT_NE(Note(moyenne), Note(business::assessment::NoteSansValeur));
  EXPECT_EQ(Valeur(paul, u"NombreDevoirs"), u"0/1");
}

}  // namespace
}  // namespace web::pages

namespace web::pages {
namespace {

using namespace essai;

TEST_F(AppreciationsService, EveryPagePutsBackEveryCursorAndTheCalculationPeriod) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  Options({O::OISB_SansAppreciation});
  Maquette();
  const Cardinal maths = Service(u"MATHS", Martin);
  const Cardinal algebre = SousService(maths, u"ALGEBRE", Durand);
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}, {Anne, ConstruireNote(9, 0)}});
  Devoir(algebre, {{Paul, ConstruireNote(15, 0)}});
  ModifierBulletin([](ma::TypeBulletin& b) {
    b.AfficherMoyenneClasse = b.AfficherMoyenneInfSup = b.AfficherNombreDevoirs = b.AfficherMoyenneGenerale = true;
  });
  ModifierMaquette([](ma::TypeMaquetteReleve& m) { m.AfficherAppreciationPiedDeReleve = m.AfficherMoyenneGenerale = true; });
  business::assessment::ChangerProfesseurCourant(Durand);
  const std::function<void()> pages[] = {
      [&] { Bulletin_(E::Espace_Parent); },
      [&] { Bulletin_(E::Espace_Professeur, 0, 2); },
      [&] { Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Eleve); },
      [&] { Page(&THttpDonneesBulletinEtReleve::PageConseilDeClasse, E::Espace_Parent); },
      [&] { PageApp(false, maths); },
  };
  for (size_t i = 0; i < std::size(pages); ++i) {
    SCOPED_TRACE(i);
    PlacerCurseurs(*Base);
    const TCurseurs avant = ReleverCurseurs(*Base);
    const auto periode = business::assessment::TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante;
    pages[i]();
    const TCurseurs apres = ReleverCurseurs(*Base);
    for (const auto& [table, curseur] : avant)
      EXPECT_TRUE(apres.at(table) == curseur) << typeid(*table).name() << " " << curseur.Numero << " -> "
                                              << apres.at(table).Numero;
    EXPECT_EQ(business::assessment::TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, periode);
  }
}

// A page asked for another teacher or period computes for them and puts the
// caller's back; one that works for no teacher of its own leaves the
// caller's in force. The grades page alone leaves its period in force.
TEST_F(AppreciationsService, EveryPageAskedForATeacherOrAPeriodPutsBackTheCallers) {
  namespace as = business::assessment;
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}});
  // Martin's request over the first trimester.
  const auto requete = [&] {
    const TNoeudXml r = DocRequete.CreerRacine(u"Page");
    TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", Martin, -1, u"");
    TXmlDonneesPeriodeNotation::CreerNoeud(r, u"Periode", T1, 4, u"");
    return r;
  };
  const auto reponse = [&] { return DocReponse.CreerRacine(u"PageReponse"); };
  const TContexteAppel professeur = Contexte(E::Espace_Professeur, Martin);
  const struct {
    const char* Nom;
    std::function<void()> Page;
    bool PeriodeRendue = true;
  } cas[] = {
      {"PageReleve",
       [&] { Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Professeur, 0, 0, 4, 0, Martin); }},
      {"PageBulletins", [&] { Bulletin_(E::Espace_Professeur); }},
      {"PageConseilDeClasse", [&] { Page(&THttpDonneesBulletinEtReleve::PageConseilDeClasse, E::Espace_Parent); }},
      {"PageAppreciationsBulletin", [&] { PageApp(false, maths); }},
      {"PageAppreciationsReleve", [&] { PageApp(true, maths); }},
      {"ListeServices",
       [&] {
         const TNoeudXml r = requete();
         TXmlDonneesClasse::CreerNoeud(r, u"Ressource", Classe_, 1, u"");
         X::CreerCategorie(r, u"Onglet", 20, -1);
         THttpDonneesListeServices::Liste(reponse(), r, professeur);
       }},
      {"PageAppreciationsGenerales",
       [&] {
         const TNoeudXml r = requete();
         TXmlDonneesClasse::CreerNoeud(r, u"Classe", Classe_, -1, u"");
         X::CreerCategorie(r, u"Appreciation", 0, 1);
         THttpDonneesAppreciationsGenerales::Page(reponse(), r, professeur);
       }},
      {"PageNotes",
       [&] {
         const TNoeudXml r = requete();
         TXmlDonneesService::CreerNoeud(r, u"Service", maths, -1, u"");
         THttpDonneesFicheScolaire::PageNotes(reponse(), r, professeur);
       },
       false},
      {"PageAppreciationsBrevetParDiscipline",
       [&] {
         const TNoeudXml r = requete();
         TXmlDonneesClasse::CreerNoeud(r, u"Classe", Classe_, -1, u"");
         PageAppreciationsBrevetParDiscipline(reponse(), r, professeur);
       }},
  };
  auto& periode = as::TContextePeriodeNotation::Courant();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    as::ChangerProfesseurCourant(Durand);
    periode.NumeroPeriodeNotationCourante = T3;
    periode.ChoixNotationCourant = as::TypeChoixNotation::ParPeriode;
    periode.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
    const as::TEtatPeriodeNotation avant = periode;
    c.Page();
    EXPECT_EQ(as::GetNumeroProfesseurCourant(), Durand);
    EXPECT_EQ(periode.NumeroPeriodeNotationCourante, c.PeriodeRendue ? T3 : T1);
    if (c.PeriodeRendue) {
      EXPECT_EQ(periode.PeriodeNotationCalculCourante.DateDebutNotation,
                avant.PeriodeNotationCalculCourante.DateDebutNotation);
      EXPECT_EQ(periode.PeriodeNotationCalculCourante.DateFinNotation,
                avant.PeriodeNotationCalculCourante.DateFinNotation);
    }
  }
}

}  // namespace
}  // namespace web::pages

namespace web::pages {
namespace {

using namespace essai;

// Through the dispatch, as the browser calls them: each function answers
// its page before the stopwatch text.
class BulletinsSession : public Bulletins {
 protected:
  void SetUp() override {
    Bulletins::SetUp();
    InscrireProducteurListeServices();
    InscrireProducteursBulletinEtReleve();
  }
  void TearDown() override {
    web::protocol::ReinitialiserProducteursSession();
    Bulletins::TearDown();
  }
  TSessionBase Sessions;
};

TEST_F(BulletinsSession, TheSixFunctionsAnswerThroughTheDispatch) {
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}});
  const String eleve = u"<Eleve N=\"" + Ident(Base->XiEleve()->NumeroEnIdent(Paul)) + u"\"/>";
  const String periode = u"<Periode N=\"" + Ident(Base->XiPeriodeNotation()->NumeroEnIdent(T1)) + u"\" G=\"4\"/>";
  const String professeur = u"<Professeur N=\"" + Ident(Base->XiProfesseur()->NumeroEnIdent(Martin)) + u"\"/>";
  const String classe = u"<Ressource G=\"1\" N=\"" + Ident(Base->XiClasse()->NumeroEnIdent(Classe_)) + u"\"/>";
  const String service = u"<Service N=\"" + IdentService(maths) + u"\"/>";
  const struct {
    const char16_t* Fonction;
    String Parametre;
    const char16_t* Premier;
    E Espace = E::Espace_Professeur;
  } cas[] = {
      {u"ListeServices", professeur + classe + periode + u"<Onglet G=\"20\"/>", u"Liste"},
      {u"PageBulletins", eleve + periode, u"Classe"},
      {u"PageReleve", professeur + eleve + periode, u"Classe"},
      // The council is read in the families' spaces only.
      {u"PageConseilDeClasse", eleve + periode, u"Classe", E::Espace_Eleve},
      {u"PageAppreciationsBulletin", professeur + classe + service + periode, u"Eleve"},
      {u"PageAppreciationsReleve", professeur + classe + service + periode, u"Eleve"},
  };
  auto professeurs = Sessions.Ouvrir(E::Espace_Professeur, Martin);
  auto eleves = Sessions.Ouvrir(E::Espace_Eleve, Paul);
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Fonction));
    const auto enfants = Sessions.Appeler(c.Espace == E::Espace_Eleve ? *eleves : *professeurs, c.Fonction,
                                          u"<" + String(c.Fonction) + u">" + c.Parametre + u"</" + c.Fonction + u">");
    ASSERT_GE(enfants.size(), 2u);
    EXPECT_EQ(enfants.front(), c.Premier);
    EXPECT_EQ(enfants.back(), u"Chrono");
  }
}

}  // namespace
}  // namespace web::pages

namespace web::pages {
namespace {

using namespace essai;

TEST_F(Bulletins, TheDebuggingJournalGetsTheReportCardsLinesOnlyWhileActive) {
  namespace fs = std::filesystem;
  const fs::path avant = webserver::TJournalHttp::DossierDonnees();
  const fs::path dossier = fs::temp_directory_path() / ("bulletins_traces_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  webserver::TJournalHttp::SetDossierDonnees(dossier);
  const Cardinal maths = Service(u"MATHS", Martin);
  Devoir(maths, {{Paul, ConstruireNote(12, 0)}});
  const auto releve = [&] { Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Professeur); };
  releve();
  webserver::IAdministrationJournal* journal = nullptr;
  for (auto* j : webserver::TJournalHttp::Journaux())
    if (j->GetNom() == u"TracesDebug") journal = j;
  ASSERT_NE(journal, nullptr);
  const auto lire = [&] {
    std::ifstream f(journal->GetFichierCourant());
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const bool actif = journal->GetActif();
  EXPECT_FALSE(actif) << "off until the administration turns it on";
  journal->SetActif(false);
  const std::string ferme = lire();
  releve();
  EXPECT_EQ(lire(), ferme);
  journal->SetActif(true);
  releve();
  const std::string ouvert = lire().substr(ferme.size());
  for (const char* ligne : {"Ajouter services", "Classe=", "G_ChoixNotation=4", "Devoir=",
                            "LEleveEstDansLeServiceALaDate=true", "Cr\xC3\xA9""er noeud devoir"})
    EXPECT_NE(ouvert.find(ligne), std::string::npos) << ligne << "\n" << ouvert;
  journal->SetActif(actif);
  webserver::TJournalHttp::SetDossierDonnees(avant);
  std::error_code ec;
  fs::remove_all(dossier, ec);
}

}  // namespace
}  // namespace web::pages

namespace web::pages {
namespace {

using namespace essai;

TEST_F(Bulletins, TheAbsencesBlockCountsUnderItsFlagsOnly) {
  const auto absence = [&](core::TDateTime AJour, bool ARecevable) {
    const Cardinal place = static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(AJour));
    Ligne(Base->XiAbsenceEleve(), [&](model::schoollife::TypeAbsenceEleve& a) {
      a.NumeroEleve = Paul;
      a.PlaceDebut = place;
      a.PlaceFin = place + 1;
      a.MotifRecevable = ARecevable;
    });
  };
  absence(D(2026, 10, 6), true);
  absence(D(2026, 11, 10), false);
  absence(D(2027, 2, 2), false);  // after the trimester
  ModifierBulletin([](ma::TypeBulletin& b) {
    b.AfficherAbsences_Pied = b.AfficherAbsencesInjustifiees_Pied = true;
    b.AfficherRetards_Pied = b.AfficherHCoursManquees_Pied = false;
    b.ParamAffPunitions.AfficherTotal = b.ParamAffSanctions.AfficherTotal = false;
  });
  const TNoeudXml absences = Bulletin_().Enfant(u"ListeAbsences");
  ASSERT_FALSE(absences.EstNul());
  std::vector<String> noms;
  for (const auto& n : absences.Enfants()) noms.push_back(n.Nom());
  EXPECT_EQ(noms, (std::vector<String>{u"NombreAbsences", u"NombreAbsencesInjustifiees"}));
  EXPECT_EQ(Valeur(absences, u"NombreAbsences"), u"2");
  EXPECT_EQ(Valeur(absences, u"NombreAbsencesInjustifiees"), u"1");
  ModifierBulletin([](ma::TypeBulletin& b) { b.AfficherAbsences_Pied = b.AfficherAbsencesInjustifiees_Pied = false; });
  EXPECT_TRUE(Bulletin_().Enfant(u"ListeAbsences").EstNul());
}

TEST_F(Bulletins, TheMissedLessonsAreThoseOfTheAbsencesWithinTheTrimester) {
  // A Monday lesson of the class over the week's first two places; Paul is
  // away for it on one Monday of the trimester and on one after it.
  Ligne(Base->XiCours(), [&](ma::TypeCours& c) {
    c.NumeroClasse = Classe_;
    c.Place = 0;
    c.Duree = 2;
    c.DomaineCours = core::TypeDomaine::Plein();
  });
  const auto absence = [&](core::TDateTime AJour) {
    const Cardinal place = static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(AJour));
    Ligne(Base->XiAbsenceEleve(), [&](model::schoollife::TypeAbsenceEleve& a) {
      a.NumeroEleve = Paul;
      a.PlaceDebut = place;
      a.PlaceFin = place + 1;
    });
  };
  absence(D(2026, 10, 5));
  absence(D(2027, 2, 1));  // after the trimester
  ModifierBulletin([](ma::TypeBulletin& b) {
    b.AfficherAbsences_Pied = b.AfficherAbsencesInjustifiees_Pied = b.AfficherRetards_Pied = false;
    b.AfficherHCoursManquees_Pied = true;
    b.ParamAffPunitions.AfficherTotal = b.ParamAffSanctions.AfficherTotal = false;
  });
  const TNoeudXml absences = Bulletin_().Enfant(u"ListeAbsences");
  ASSERT_FALSE(absences.EstNul());
  ASSERT_EQ(absences.Enfants().size(), 1u);
  EXPECT_EQ(Valeur(absences, u"DureeCoursManques"), business::assessment::StrDureeEnPlaces(2));
  // Both absences counted would read as four places.
  EXPECT_NE(business::assessment::StrDureeEnPlaces(2), business::assessment::StrDureeEnPlaces(4));
  EXPECT_FALSE(business::assessment::StrDureeEnPlaces(2).empty());
}

}  // namespace
}  // namespace web::pages

namespace web::pages {
namespace {

using namespace essai;

TEST_F(Bulletins, TheAttestationsAndTheSignatoryFollowTheLayout) {
  ModifierBulletin([](ma::TypeBulletin& b) {
    b.ASSR.Affiche = b.AFPS.Affiche = true;
    b.B2I.Affiche = false;
    b.ASSR.IntituleBulletin = decltype(b.ASSR.IntituleBulletin)(u"ASSR");
    b.AFPS.IntituleBulletin = decltype(b.AFPS.IntituleBulletin)(u"PSC1");
    b.AfficherResponsable = true;
    b.NomSignataire = decltype(b.NomSignataire)(u"M. le Principal");
  });
  const TNoeudXml r = Bulletin_();
  const auto attestations = r.Enfant(u"ListeAttestations").Enfants(u"Attestation");
  ASSERT_EQ(attestations.size(), 2u);
  EXPECT_EQ(attestations[0].AttributOu(u"L", u""), u"ASSR");
  EXPECT_EQ(Valeur(attestations[0], u"Intitule"), Base->RequetesVisuEleve()->StrListeASSR(Paul));
  EXPECT_FALSE(Valeur(attestations[0], u"Intitule").empty());
  EXPECT_EQ(attestations[1].AttributOu(u"L", u""), u"PSC1");
  EXPECT_EQ(Valeur(r, u"Signataire"), u"M. le Principal");
  ModifierBulletin([](ma::TypeBulletin& b) {
    b.ASSR.Affiche = b.AFPS.Affiche = false;
    b.AfficherResponsable = false;
  });
  const TNoeudXml sans = Bulletin_();
  EXPECT_TRUE(sans.Enfant(u"ListeAttestations").EstNul());
  EXPECT_TRUE(sans.Enfant(u"Signataire").EstNul());
}

}  // namespace
}  // namespace web::pages

namespace web::pages {
namespace {

using namespace essai;

TEST_F(Bulletins, TheReportCardsFooterCarriesTheGeneralAppraisalOfRankZero) {
  ModifierMaquette([](ma::TypeMaquetteReleve& m) { m.AfficherAppreciationPiedDeReleve = true; });
  Appreciation(Paul, Classe_, 0, T1, 0, u"Bon trimestre");
  Appreciation(Paul, Classe_, 0, T1, 1, u"Autre rang");
  const TNoeudXml r = Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Parent);
  const TNoeudXml a = r.Enfant(u"ListeAppreciations").Enfant(u"AppreciationGenerale");
  ASSERT_FALSE(a.EstNul());
  EXPECT_EQ(a.AttributOu(u"L", u""), u"Bon trimestre");
  EXPECT_EQ(Valeur(a, u"Intitule"), core::Traduire(u"VlqHttpDonneesBulletinEtReleve.AppreciationGenerale"));
  EXPECT_EQ(Valeur(a, u"Cloture"), u"false");
  ModifierMaquette([](ma::TypeMaquetteReleve& m) { m.AfficherAppreciationPiedDeReleve = false; });
  EXPECT_TRUE(Page(&THttpDonneesBulletinEtReleve::PageReleve, E::Espace_Parent).Enfant(u"ListeAppreciations").EstNul());
}

}  // namespace
}  // namespace web::pages
