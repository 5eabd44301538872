#include "business/assessment/VlqInfosColonnes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "business/assessment/VlqProfesseurCourant.h"
#include "core/Traduction.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"

namespace business::assessment::vlq_infos_colonnes_test {
namespace {

using L = TypeEnumereListe;
using A = TypeAttributColonne;
using TA = TypeAttributsColonne;

const TA kPlein = TA::Plein();
const TA kEditableEtSupprimable{A::ColEditable, A::ColSupprimable};

class InfosColonnes_ : public ::testing::Test {
 protected:
  void SetUp() override { CreerInfosColonnes(); }

  // The row of that pair; fails the test when there is none.
  TypeInfosColonne Ligne(L AListe, const String& ANom) {
    EXPECT_TRUE(ChercherInfosColonne(AListe, ANom)) << platform::U8(ANom);
    return InfosColonnes()->ArticleCourant;
  }
  TA Attributs(L AListe, const String& ANom) { return Ligne(AListe, ANom).Attributs; }
  bool Autorisee(L AListe, const String& ANom) { return Attributs(AListe, ANom).Contient(A::ColAutorise); }
  bool Visible(L AListe, const String& ANom) { return Attributs(AListe, ANom).Contient(A::ColVisible); }

  // Every row, by number.
  std::vector<TypeInfosColonne> Lignes() {
    std::vector<TypeInfosColonne> r;
    for (Cardinal n : InfosColonnes()->NumerosArticles()) r.push_back(InfosColonnes()->Get(n));
    return r;
  }
  // A list kind's rows in the order of index 2 (list kind, rank).
  std::vector<TypeInfosColonne> ColonnesDeLaListe(L AListe) {
    TXiInfosColonne& t = *InfosColonnes();
    TypeInfosColonne cle;
    cle.Liste = AListe;
    std::vector<TypeInfosColonne> r;
    auto* index = t.IndexParListeEtRang();
    for (Cardinal rang = index->RangArticle(&cle, 0, 1); rang <= index->Count(); ++rang) {
      const TypeInfosColonne* ligne = t.Lire(index->NumeroDuRang(rang));
      if (!ligne || ligne->Liste != AListe) break;
      r.push_back(*ligne);
    }
    return r;
  }

  // A current base whose consultation features say whether student
  // information is allowed.
  void BaseAvecInfosEleves(bool AInfosEleves) {
    Base = model::queries::TBaseXiVlq::Creer(0);
    model::params::TypeFonctionnalitesConsult f = Base->ParametresMonoposte()->FonctionnalitesConsult();
    f.InfosEleves = AInfosEleves;
    Base->ParametresMonoposte()->SetFonctionnalitesConsult(f);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    model::queries::TContexteBaseCourante::RangBaseCourante() = 0;
  }
  void Conditions(bool AAdministrateur, bool AENT, bool ADroit79) {
    ConditionsColonnes().AdministrateurDuMonoProfil = [=] { return AAdministrateur; };
    ConditionsColonnes().AdministrateurAvecGestionENT = [=] { return AAdministrateur && AENT; };
    ConditionsColonnes().DroitGroupeUtilisateurConnecte = [=] { return ADroit79; };
  }

  platform::ContexteProcessusRestaure Contexte;
  std::unique_ptr<model::queries::TBaseXiVlq> Base;
};

TEST_F(InfosColonnes_, TheBuildMakesOneRowPerListKindAndFamilyIdentifier) {
  const std::vector<TypeInfosColonne> lignes = Lignes();
  EXPECT_EQ(lignes.size(), 1004u);
  std::map<L, Cardinal> parListe;
  for (const TypeInfosColonne& l : lignes) {
    ++parListe[l.Liste];
    EXPECT_EQ(l.GenreFichier, GenreFichierDeLaListe(l.Liste));
    EXPECT_TRUE(l.LibelleCourt.empty() && l.LibelleLong.empty());
  }
  EXPECT_EQ(parListe.size(), 34u);
  const std::map<L, Cardinal> attendus = {
      {L::ListeAffichageMatiere, 8},        {L::ListeImpressionProf, 30},         {L::ListeAffichageGroupe, 5},
      {L::ListeImpressionClasse, 17},       {L::ListeImpressionElevesParCours, 101}, {L::ListeImpressionGEleve, 32},
      {L::ListeImpressionCEleve, 32},       {L::ListeAffichageResponsable, 31},   {L::ListeAffichageServiceSelection, 4},
      {L::ListeImpressionMaitreDeStage, 23}, {L::ListeAffichageAbsenceEleve, 25}, {L::ListeImpressionPersonnel, 24},
      {L::ListeAffichageInspecteur, 17},    {L::ListeImpressionPunitions, 19},    {L::ListeImpressionSanctions, 14},
      {L::ListeImpressionPunitionsProgramme, 15}, {L::ListeAffichageEntreprise, 18}, {L::ListeImpressionStagiaire, 24},
      {L::ListeAffichageDevoir, 20}};
  for (const auto& [liste, nombre] : attendus) EXPECT_EQ(parListe[liste], nombre) << static_cast<int>(liste);
  // Index 3 keeps the display rows before the printed ones.
  TXiInfosColonne& t = *InfosColonnes();
  Cardinal cfg = 0;
  for (const TypeInfosColonne& l : lignes) cfg += l.GenreFichier == TypeGenreFichierZkT::FichierCFG;
  EXPECT_EQ(t.Lire(t.IndexParGenreFichier()->NumeroDuRang(cfg))->GenreFichier, TypeGenreFichierZkT::FichierCFG);
  EXPECT_EQ(t.Lire(t.IndexParGenreFichier()->NumeroDuRang(cfg + 1))->GenreFichier, TypeGenreFichierZkT::FichierIMP);
}

TEST_F(InfosColonnes_, RowsAreCreatedFamilyByFamilyInTheirPassOrder) {
  const std::vector<TypeInfosColonne> lignes = Lignes();
  const auto en = [&](std::size_t n) { return std::pair{lignes.at(n - 1).Liste, lignes.at(n - 1).NomColonne}; };
  EXPECT_EQ(en(1), std::pair(L::ListeAffichageMatiere, String(u"ColMatiereBidon")));
  EXPECT_EQ(en(2), std::pair(L::ListeImpressionMatiere, String(u"ColMatiereBidon")));
  EXPECT_EQ(en(3), std::pair(L::ListeAffichageMatiere, String(u"ColMatiereCode")));
  // The students: three list kinds per identifier, then the per-course list.
  std::size_t premierEleve = 0;
  while (lignes[premierEleve].Liste != L::ListeAffichageEleve) ++premierEleve;
  EXPECT_EQ(lignes[premierEleve + 1].Liste, L::ListeImpressionEleve);
  EXPECT_EQ(lignes[premierEleve + 2].Liste, L::ListeImportationEleve);
  EXPECT_EQ(lignes[premierEleve + 3].NomColonne, u"ColEleveNAbsence");
  EXPECT_EQ(lignes[premierEleve + 303].Liste, L::ListeImpressionElevesParCours);
  EXPECT_EQ(lignes[premierEleve + 303].NomColonne, u"ColEleveBidon");
  // The assignments: every display row, then every printed one; last of all.
  EXPECT_EQ(en(1004 - 39), std::pair(L::ListeAffichageDevoir, String(u"ColDevoirBidon")));
  EXPECT_EQ(en(1004 - 20), std::pair(L::ListeAffichageDevoir, String(u"ColDevoirDateCreation")));
  EXPECT_EQ(en(1004 - 19), std::pair(L::ListeImpressionDevoir, String(u"ColDevoirBidon")));
}

TEST_F(InfosColonnes_, IndexTwoGivesAListsColumnsInRankOrder) {
  const std::vector<TypeInfosColonne> eleves = ColonnesDeLaListe(L::ListeAffichageEleve);
  ASSERT_EQ(eleves.size(), 101u);
  for (Cardinal i = 0; i < eleves.size(); ++i) {
    EXPECT_EQ(eleves[i].Rang, i);
    EXPECT_EQ(eleves[i].NomColonne, FamilleDeLaListe(L::ListeAffichageEleve).Identifiants[i]);
  }
  EXPECT_EQ(eleves.front().NomColonne, u"ColEleveBidon");
  EXPECT_EQ(eleves.back().NomColonne, u"ColEleveProvenance");
}

TEST_F(InfosColonnes_, TheSearchIgnoresCaseAndFindsOnlyAnExistingPair) {
  ASSERT_TRUE(ChercherInfosColonne(L::ListeAffichageEleve, u"colelevenom"));
  EXPECT_EQ(InfosColonnes()->ArticleCourant.NomColonne, u"ColEleveNom");
  EXPECT_EQ(InfosColonnes()->ArticleCourant.Liste, L::ListeAffichageEleve);
  EXPECT_FALSE(ChercherInfosColonne(L::ListeAffichageMatiere, u"ColEleveNom"));
  EXPECT_FALSE(ChercherInfosColonne(L::ListeAffichageEleve, u"ColEleveNo"));
  EXPECT_FALSE(ChercherInfosColonne(L::ListeAffichageEleve, u""));
}

TEST_F(InfosColonnes_, ChangingAMissingPairChangesNothing) {
  const std::vector<TypeInfosColonne> avant = Lignes();
  ModifierAttributColonne(L::ListeAffichageMatiere, u"ColEleveNom", true, {A::ColVisible});
  ModifierAttributColonne(L::ListeAffichageMatiere, u"ColEleveNom", false, kPlein);
  const std::vector<TypeInfosColonne> apres = Lignes();
  ASSERT_EQ(apres.size(), avant.size());
  for (std::size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(apres[i].Attributs, avant[i].Attributs) << i;
}

TEST_F(InfosColonnes_, AMaskIsAddedOrRemovedOnOneListKindOnly) {
  ModifierAttributColonne(L::ListeImpressionEleve, u"ColEleveNom", false, {A::ColAutorise, A::ColVisible});
  EXPECT_EQ(Attributs(L::ListeImpressionEleve, u"ColEleveNom"), kEditableEtSupprimable);
  EXPECT_EQ(Attributs(L::ListeAffichageEleve, u"ColEleveNom"), kPlein);
  ModifierAttributColonne(L::ListeImpressionEleve, u"ColEleveNom", true, {A::ColVisible});
  EXPECT_EQ(Attributs(L::ListeImpressionEleve, u"ColEleveNom"),
            (TA{A::ColVisible, A::ColEditable, A::ColSupprimable}));
}

TEST_F(InfosColonnes_, TheImportListShowsOnlyItsFourColumnsAndNeverTheCounts) {
  struct Cas {
    L Liste;
    const char16_t* Nom;
    TA Attendus;
  };
  const TA sansVisible{A::ColAutorise, A::ColEditable, A::ColSupprimable};
  for (const Cas& c : {Cas{L::ListeImportationEleve, u"ColEleveNom", kPlein},
                       Cas{L::ListeImportationEleve, u"ColElevePrenom", kPlein},
                       Cas{L::ListeImportationEleve, u"ColEleveNaissance", kPlein},
                       Cas{L::ListeImportationEleve, u"ColEleveClasse", kPlein},
                       Cas{L::ListeImportationEleve, u"ColEleveAdresse1", sansVisible},
                       Cas{L::ListeImportationEleve, u"ColEleveBidon", sansVisible},
                       Cas{L::ListeImportationEleve, u"ColEleveNAbsence", TA{}},
                       Cas{L::ListeImportationEleve, u"ColEleveNRetard", TA{}},
                       Cas{L::ListeAffichageEleve, u"ColEleveNAbsence", TA{}},
                       Cas{L::ListeAffichageEleve, u"ColEleveNRetard", TA{}},
                       Cas{L::ListeImpressionEleve, u"ColEleveNAbsence", kPlein},
                       Cas{L::ListeAffichageEleve, u"ColEleveAdresse1", kPlein}})
    EXPECT_EQ(Attributs(c.Liste, c.Nom), c.Attendus) << static_cast<int>(c.Liste) << " " << platform::U8(c.Nom);
}

TEST_F(InfosColonnes_, WidthsAreTheFamilyDefaultsWithinBounds) {
  using T = TypeTableauTailleColonne;
  EXPECT_EQ(Ligne(L::ListeImpressionEleve, u"ColEleveNom").Taille, (T{95, 105, 105, 120, 160, 200, 220, 220, 220, 300}));
  EXPECT_EQ(Ligne(L::ListeImpressionElevesParCours, u"ColEleveNom").Taille,
            Ligne(L::ListeAffichageEleve, u"ColEleveNom").Taille);
  EXPECT_EQ(Ligne(L::ListeAffichageGroupe, u"ColGroupeNom").Taille,
            (T{120, 160, 90, 120, 150, 215, 220, 220, 220, 500}));
  EXPECT_EQ(Ligne(L::ListeAffichageDevoir, u"ColDevoirBidon").Taille, (T{0, 0, 0, 0, 0, 0, 0, 0, 0, 16}));
  EXPECT_EQ(Ligne(L::ListeAffichageProf, u"ColProfBidon").Taille, (T{0, 0, 0, 0, 0, 0, 0, 0, 0, 60}));
  EXPECT_EQ(Ligne(L::ListeImpressionDevoir, u"ColMoyenneDuDevoir").Taille, (T{38, 38, 38, 38, 38, 38, 38, 38, 38, 38}));
  for (const TypeInfosColonne& l : Lignes())
    for (int32_t w : l.Taille) EXPECT_TRUE(w >= 0 && w <= 500) << platform::U8(l.NomColonne);
}

TEST_F(InfosColonnes_, AMissingRowNumberRaisesAndADuplicatePairIsRefused) {
  EXPECT_THROW((void)InfosColonnes()->Get(1005), objectdb::EExceptionArticleInexistant);
  TypeInfosColonne doublon;
  EXPECT_FALSE(InfosColonnes()->TryGet(0, doublon));
  doublon.Liste = L::ListeAffichageEleve;
  doublon.NomColonne = u"COLELEVENOM";
  EXPECT_EQ(InfosColonnes()->CreerArticle(doublon), 0u);
  EXPECT_EQ(InfosColonnes()->NumerosArticles().size(), 1004u);
}

TEST_F(InfosColonnes_, TheReleaseLeavesNoCatalogueAndTheResetBuildsItAgain) {
  ModifierAttributColonne(L::ListeAffichageEleve, u"ColEleveNom", false, kPlein);
  LibererInfosColonnes();
  EXPECT_EQ(InfosColonnes(), nullptr);
  LibererInfosColonnes();
  EXPECT_THROW(ChercherInfosColonne(L::ListeAffichageEleve, u"ColEleveNom"), std::logic_error);
  platform::ReinitialiserContexteProcessus();
  ASSERT_NE(InfosColonnes(), nullptr);
  EXPECT_EQ(Attributs(L::ListeAffichageEleve, u"ColEleveNom"), kPlein);
}

// ---- titles

TEST_F(InfosColonnes_, TitlesComeFromLiteralsResourcesCompositionsOrKeys) {
  AffecterLibellesColonnes();
  struct Cas {
    L Liste;
    const char16_t* Nom;
    String Court, Long;
  };
  const String heures = core::Traduire(u"VlqConstHeures") + u" " + core::Traduire(u"VlqConstCours");
  for (const Cas& c : {
           Cas{L::ListeAffichageDevoir, u"ColNoteHauteDuDevoir", u"+", u"+"},
           Cas{L::ListeImpressionDevoir, u"ColNoteBasseDuDevoir", u"-", u"-"},
           Cas{L::ListeAffichageMatiere, u"ColMatiereLVE", u"LVE", u"Langue Vivante \u00E9trang\u00E8re"},
           Cas{L::ListeImpressionStagiaire, u"ColStagiaireEntrepriseNoSIRET", u"N\u00B0 SIRET", u"N\u00B0 SIRET"},
           Cas{L::ListeAffichageInspecteur, u"ColInspecteurAuthetifiantCAS", u"Id. CAS", u"Identifiant CAS"},
           Cas{L::ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures", heures, heures},
           Cas{L::ListeAffichageProf, u"ColProfCiv", core::Traduire(u"VlqColonCivCourt"),
               core::Traduire(u"VlqColonCivLong")},
           Cas{L::ListeAffichageStagiaire, u"ColStagiaireEtat", core::Traduire(u"VlqGestionDeStageEtat"),
               core::Traduire(u"VlqConstEtat")},
           Cas{L::ListeAffichageEleve, u"ColEleveAdresse1", core::Traduire(u"VlqColonColEleveAdresse1Court"),
               core::Traduire(u"VlqColonColEleveAdresse1Long")},
           Cas{L::ListeImpressionPunitions, u"ColPunPubliSmsIco", u"", u""},
           Cas{L::ListeAffichageEntreprise, u"ColEntrepriseBidon", u"", u""},
       }) {
    const TypeInfosColonne l = Ligne(c.Liste, c.Nom);
    EXPECT_EQ(l.LibelleCourt, c.Court) << platform::U8(c.Nom);
    EXPECT_EQ(l.LibelleLong, c.Long) << platform::U8(c.Nom);
  }
}

TEST_F(InfosColonnes_, AnIdentifierHasTheSameTitlesInEveryListKind) {
  AffecterLibellesColonnes();
  const TypeInfosColonne reference = Ligne(L::ListeAffichageEleve, u"ColEleveNom");
  for (L l : {L::ListeImpressionEleve, L::ListeImpressionElevesParCours, L::ListeImportationEleve}) {
    EXPECT_EQ(Ligne(l, u"ColEleveNom").LibelleCourt, reference.LibelleCourt);
    EXPECT_EQ(Ligne(l, u"ColEleveNom").LibelleLong, reference.LibelleLong);
  }
  // A row outside every family keeps what it had.
  TypeInfosColonne etranger;
  etranger.Liste = L::ListeAffichageEleve;
  etranger.NomColonne = u"ColInconnue";
  etranger.LibelleCourt = u"garde";
  const Cardinal n = InfosColonnes()->CreerArticle(etranger);
  AffecterLibellesColonnes();
  EXPECT_EQ(InfosColonnes()->Get(n).LibelleCourt, u"garde");
}

// Rows that no longer hold the identifier the build gave them: the titles
// follow an identifier of exactly that text, the layout one of that text
// ignoring case within the list's family, and the search still finds the
// row ignoring case.
TEST_F(InfosColonnes_, ARenamedOrAddedRowIsTitledAndLaidOutByTheIdentifierItNowHolds) {
  TXiInfosColonne& t = *InfosColonnes();
  ASSERT_TRUE(ChercherInfosColonne(L::ListeAffichageEleve, u"ColEleveAdresse1"));
  t.ArticleCourant.NomColonne = u"COLELEVEADRESSE1";
  t.ArticleCourant.Rang = 0;
  t.ModifierArticleCourant();
  const Cardinal renommee = t.NumArticleCourant;
  TypeInfosColonne ajoutee;
  ajoutee.Liste = L::ListeAffichageEleve;
  ajoutee.NomColonne = u"ColMatiereCode";  // another family's identifier
  ajoutee.Rang = 77;
  const Cardinal autre = t.CreerArticle(ajoutee);
  MettreAJourInfosColonnes();
  struct Cas {
    Cardinal Numero;
    String Court, Long;
    Cardinal Rang;
  };
  for (const Cas& c : {
           Cas{renommee, u"", u"", 9},
           Cas{autre, core::Traduire(u"VlqColonColMatiereCodeCourt"), core::Traduire(u"VlqColonColMatiereCodeLong"), 77},
       }) {
    const TypeInfosColonne& l = InfosColonnes()->Get(c.Numero);
    EXPECT_EQ(l.LibelleCourt, c.Court) << platform::U8(l.NomColonne);
    EXPECT_EQ(l.LibelleLong, c.Long) << platform::U8(l.NomColonne);
    EXPECT_EQ(l.Rang, c.Rang) << platform::U8(l.NomColonne);
  }
  ASSERT_TRUE(ChercherInfosColonne(L::ListeAffichageEleve, u"colEleveAdresse1"));
  EXPECT_EQ(InfosColonnes()->NumArticleCourant, renommee);
  ASSERT_TRUE(ChercherInfosColonne(L::ListeAffichageEleve, u"COLMATIERECODE"));
  EXPECT_EQ(InfosColonnes()->NumArticleCourant, autre);
}

// ---- rights and layout

TEST_F(InfosColonnes_, WithoutStudentInformationTheStudentListShowsItsTenColumns) {
  BaseAvecInfosEleves(false);
  Conditions(true, true, true);
  MettreAJourInfosColonnes();
  std::set<String> autorisees;
  for (const TypeInfosColonne& c : ColonnesDeLaListe(L::ListeAffichageEleve))
    if (c.Attributs.Contient(A::ColAutorise)) {
      autorisees.insert(c.NomColonne);
      EXPECT_TRUE(c.Attributs.Contient(A::ColVisible)) << platform::U8(c.NomColonne);
    }
  EXPECT_EQ(autorisees, (std::set<String>{u"ColEleveNom", u"ColElevePrenom", u"ColEleveNaissance", u"ColEleveSexe",
                                          u"ColEleveClasse", u"ColEleveMajeur", u"ColEleveNoNation",
                                          u"ColEleveFormation", u"ColEleveGroupes", u"ColEleveOptions"}));
  EXPECT_EQ(Attributs(L::ListeAffichageEleve, u"ColEleveAdresse1"), kEditableEtSupprimable);
  EXPECT_FALSE(Autorisee(L::ListeImpressionGEleve, u"ColGEleveLieu"));
  EXPECT_TRUE(Autorisee(L::ListeImpressionGEleve, u"ColGEleveOption2"));
  EXPECT_TRUE(Visible(L::ListeImpressionGEleve, u"ColGEleveOption2"));
  EXPECT_FALSE(Visible(L::ListeImpressionGEleve, u"ColGEleveSexe"));
}

TEST_F(InfosColonnes_, WithStudentInformationAndEveryRightTheLoginIsAllowedButHidden) {
  BaseAvecInfosEleves(true);
  Conditions(true, true, true);
  MettreAJourInfosColonnes();
  EXPECT_TRUE(Autorisee(L::ListeAffichageEleve, u"ColEleveLogin"));
  EXPECT_FALSE(Visible(L::ListeAffichageEleve, u"ColEleveLogin"));
  EXPECT_TRUE(Autorisee(L::ListeAffichageEleve, u"ColEleveLoginENT"));
  EXPECT_FALSE(Autorisee(L::ListeAffichageEleve, u"ColEleveResp1Nom"));
  EXPECT_TRUE(Visible(L::ListeAffichageEleve, u"ColEleveNom"));
  // With E the import list keeps its build attributes for the ENT login.
  EXPECT_EQ(Attributs(L::ListeImportationEleve, u"ColEleveLoginENT"),
            (TA{A::ColAutorise, A::ColEditable, A::ColSupprimable}));
}

TEST_F(InfosColonnes_, TheTeacherLoginsFollowTheAdministratorAndTheENTManagement) {
  BaseAvecInfosEleves(true);
  for (bool administrateur : {false, true}) {
    CreerInfosColonnes();
    Conditions(administrateur, false, false);
    MettreAJourInfosColonnes();
    for (L l : {L::ListeAffichageProf, L::ListeImpressionProf}) {
      EXPECT_EQ(Autorisee(l, u"ColProfLoginInternet"), administrateur);
      EXPECT_EQ(Visible(l, u"ColProfLoginInternet"), administrateur);
      for (const char16_t* c : {u"ColProfLoginENT", u"ColProfLoginCAS"}) {
        EXPECT_FALSE(Autorisee(l, c));
        EXPECT_FALSE(Visible(l, c));
      }
    }
    // Without E the import list's ENT login follows A.
    EXPECT_EQ(Autorisee(L::ListeImportationEleve, u"ColEleveLoginENT"), administrateur);
  }
}

TEST_F(InfosColonnes_, LayoutRulesOfTheAbsenceParentAndClassLists) {
  BaseAvecInfosEleves(true);
  Conditions(false, false, false);
  MettreAJourInfosColonnes();
  EXPECT_TRUE(Autorisee(L::ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures"));
  EXPECT_FALSE(Visible(L::ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures"));
  EXPECT_TRUE(Visible(L::ListeImpressionAbsenceEleve, u"ColAbsenceEleveHeures"));
  for (L l : {L::ListeAffichageResponsable, L::ListeImpressionResponsable}) {
    for (const char16_t* c : {u"ColResponsableSituation", u"ColResponsableCategorie"}) {
      EXPECT_TRUE(Autorisee(l, c));
      EXPECT_FALSE(Visible(l, c));
    }
    EXPECT_FALSE(Autorisee(l, u"ColResponsableLogin"));
    EXPECT_TRUE(Visible(l, u"ColResponsableEspaceParent"));
  }
  // No current teacher: T holds.
  EXPECT_TRUE(Autorisee(L::ListeAffichageClasse, u"ColClasseFamille"));
  ChangerProfesseurCourant(2);
  AppliquerDroitsColonnes();
  EXPECT_FALSE(Autorisee(L::ListeAffichageClasse, u"ColClasseFamille"));
}

TEST_F(InfosColonnes_, DummyColumnsWithARuleAreOffAndTheOthersKeepEverything) {
  BaseAvecInfosEleves(true);
  Conditions(true, true, true);
  MettreAJourInfosColonnes();
  std::set<L> libres = {L::ListeAffichageEntreprise, L::ListeImpressionEntreprise, L::ListeAffichageStagiaire,
                        L::ListeImpressionStagiaire};
  for (const TFamilleColonnes& f : FamillesColonnes())
    for (L l : f.Listes) {
      const TA a = Attributs(l, f.Identifiants[0]);
      if (libres.count(l)) EXPECT_EQ(a, kPlein) << static_cast<int>(l);
      else EXPECT_EQ(a, kEditableEtSupprimable) << static_cast<int>(l);
    }
}

TEST_F(InfosColonnes_, TheResetsPutRanksAndWidthsBackOnlyInTheListsTheyCover) {
  BaseAvecInfosEleves(true);
  const auto deplacer = [](L AListe, const String& ANom) {
    ASSERT_TRUE(ChercherInfosColonne(AListe, ANom));
    InfosColonnes()->ArticleCourant.Rang = 77;
    InfosColonnes()->ArticleCourant.Taille.fill(1);
    InfosColonnes()->ModifierArticleCourant();
  };
  deplacer(L::ListeAffichageEleve, u"ColEleveNom");
  deplacer(L::ListeImpressionClasse, u"ColClasseNom");
  deplacer(L::ListeImportationEleve, u"ColEleveNom");
  deplacer(L::ListeAffichageDevoir, u"ColDateDuDevoir");
  MettreAJourInfosColonnes();
  EXPECT_EQ(Ligne(L::ListeAffichageEleve, u"ColEleveNom").Rang, 3u);
  EXPECT_EQ(Ligne(L::ListeAffichageEleve, u"ColEleveNom").Taille[9], 300);
  EXPECT_EQ(Ligne(L::ListeImpressionClasse, u"ColClasseNom").Rang, 1u);
  EXPECT_EQ(Ligne(L::ListeImportationEleve, u"ColEleveNom").Rang, 77u);
  EXPECT_EQ(Ligne(L::ListeAffichageDevoir, u"ColDateDuDevoir").Taille[0], 1);
}

}  // namespace
}  // namespace business::assessment::vlq_infos_colonnes_test
