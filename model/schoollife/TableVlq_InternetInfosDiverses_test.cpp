// The news items, their answers, audiences and attachments, and the web
// users' statistics, over the services base with the tables they name and
// the product base's association of audience kinds and spaces with tables.
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "model/assessment/EssaiServices_test.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationClasseInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_InternetRelationGroupeInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::schoollife::table_vlq_internet_infos_diverses_test {
namespace {

using model::assessment::essai::Creer;
using model::assessment::essai::CreerAvecDefauts;
using model::assessment::essai::Message;
using objectdb::EExceptionReferencementInvalide;
using objectdb::TCardinalDynArray;
using GP = TypeGenreInternetPublic;
using E = webserver::TypeGenreEspace;
namespace ms = model::shared;

class TBaseWeb : public model::assessment::essai::TBaseServices {
 public:
  TBaseWeb() : TBaseServices(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    TBaseServices::InstancierTables();
    Responsables = Ajouter(std::make_unique<ms::TXiResponsable>(nullptr, nullptr, nullptr, nullptr, nullptr));
    Enumeres = Ajouter(std::make_unique<ms::TXiInternetEnumere>());
    Evenements = Ajouter(std::make_unique<ms::TXiInternetEvenement>());
    Documents = Ajouter(std::make_unique<TXiDocJointEtablissement>(nullptr));
    Categories = Ajouter(std::make_unique<TXiInternetCategorie>(nullptr));
    Infos = Ajouter(std::make_unique<TXiInternetInfosDiverses>(Categories, Enumeres));
    Reponses = Ajouter(std::make_unique<TXiInternetReponseQuest>(Eleves, Infos));
    DocsActualite = Ajouter(std::make_unique<TXiInternetRelationActualiteDocJointEtablissement>(Documents, Infos));
    DocsEvenement = Ajouter(std::make_unique<TXiInternetRelationEvenementDocJointEtablissement>(Documents, Evenements));
    PublicsActualite = Ajouter(std::make_unique<TXiInternetRelationActualitePublic>(
        Classes, Eleves, Groupes, nullptr, Infos, nullptr, nullptr, Professeurs, Responsables));
    ClassesInfos = Ajouter(std::make_unique<TXiInternetRelationClasseInfosDiverses>(Classes, Infos));
    GroupesInfos = Ajouter(std::make_unique<TXiInternetRelationGroupeInfosDiverses>(Groupes, Infos));
    Stats = Ajouter(
        std::make_unique<TXiStatsUtilisateurInternet>(Eleves, nullptr, nullptr, nullptr, Professeurs, Responsables));
    PublicsEvenement = Ajouter(std::make_unique<TXiInternetRelationEvenementPublic>(Classes, Groupes, nullptr,
                                                                                    Evenements, nullptr, Professeurs));
  }
  void InstancierInfoParGenre() override {
    TBaseServices::InstancierInfoParGenre();
    InfoParGenre().Declarer(GP::InternetPublic_Classe, Classes);
    InfoParGenre().Declarer(GP::InternetPublic_Groupe, Groupes);
    InfoParGenre().Declarer(GP::InternetPublic_Professeur, Professeurs);
    InfoParGenre().Declarer(GP::InternetPublic_Parent, Responsables);
    InfoParGenre().Declarer(GP::InternetPublic_Eleve, Eleves);
    InfoParGenre().Declarer(E::Espace_Professeur, Professeurs);
    InfoParGenre().Declarer(E::Espace_Parent, Responsables);
    InfoParGenre().Declarer(E::Espace_Eleve, Eleves);
  }

  ms::TXiResponsable* Responsables;
  ms::TXiInternetEnumere* Enumeres;
  ms::TXiInternetEvenement* Evenements;
  TXiDocJointEtablissement* Documents;
  TXiInternetCategorie* Categories;
  TXiInternetInfosDiverses* Infos;
  TXiInternetReponseQuest* Reponses;
  TXiInternetRelationActualiteDocJointEtablissement* DocsActualite;
  TXiInternetRelationEvenementDocJointEtablissement* DocsEvenement;
  TXiInternetRelationActualitePublic* PublicsActualite;
  TXiInternetRelationClasseInfosDiverses* ClassesInfos;
  TXiInternetRelationGroupeInfosDiverses* GroupesInfos;
  TXiStatsUtilisateurInternet* Stats;
  TXiInternetRelationEvenementPublic* PublicsEvenement;
};

class WebNews : public ::testing::Test, protected model::assessment::essai::TLignesDeBase {
 protected:
  void SetUp() override {
    RemplirLignesDeBase(base);
    if (HasFatalFailure()) return;
    for (const char16_t* nom : {u"Durand", u"Martin"})
      eleve.push_back(CreerAvecDefauts(*base.Eleves, [&](model::assessment::TypeEleve& e) { e.Nom = nom; }));
    TypeInternetCategorie c;
    c.Nom = u"Vie scolaire";
    categorie = Creer(*base.Categories, c);
    info = Info(u"Sortie");
    ms::TypeInternetEvenement ev;
    base.Evenements->InitialiserArticle(ev);
    evenement = Creer(*base.Evenements, ev);
    TypeDocJointEtablissement d;
    document = Creer(*base.Documents, d);
    ms::TypeResponsable r;
    r.Ident = base.Responsables->GetIdentValide();
    responsable = base.Responsables->CreerArticle_Untyped(&r);
    ASSERT_NE(eleve[0] * eleve[1] * categorie * info * evenement * document * responsable, 0u);
  }
  Cardinal Info(const String& ATitre) {
    TypeInternetInfosDiverses i;
    i.NumeroCategorie = categorie;
    i.Titre = ATitre;
    return Creer(*base.Infos, i);
  }
  TypeInternetReponseQuest Reponse(Cardinal AInfo, Cardinal AEleve) {
    TypeInternetReponseQuest r;
    r.Ident = base.Reponses->GetIdentValide();
    r.NumeroInternetInfosDiverses = AInfo;
    r.NumeroEleve = AEleve;
    return r;
  }
  Cardinal CreerReponse(TypeInternetReponseQuest ALigne) {
    return objectdb::essai::CreeOuRefusee(*base.Reponses, ALigne);
  }
  Cardinal Public(Cardinal AInfo, GP AGenre, Cardinal ANumero) {
    TypeInternetRelationActualitePublic p;
    p.NumeroInternetActualite = AInfo;
    p.GenrePublic = AGenre;
    p.NumeroPublic = ANumero;
    return Creer(*base.PublicsActualite, p);
  }
  TBaseWeb base;
  std::vector<Cardinal> eleve;
  Cardinal categorie = 0, info = 0, evenement = 0, document = 0, responsable = 0;
};

TEST_F(WebNews, TitlesAreUniqueWhateverTheCaseAndACategoryIsRequired) {
  EXPECT_EQ(Info(u"SORTIE"), 0u);
  EXPECT_EQ(base.Infos->NumeroArticleDeTitre(u"sortie"), info);
  TypeInternetInfosDiverses i;
  i.Ident = base.Infos->GetIdentValide();
  i.Titre = u"Sans catégorie";
  EXPECT_THROW(base.Infos->CreerCS(i), EExceptionReferencementInvalide);
  EXPECT_EQ(base.Infos->NumerosArticlesDeCategorieNumero(categorie), (TCardinalDynArray{info}));
  EXPECT_THROW(base.Categories->DetruireCS(categorie), objectdb::EExceptionXi) << "a used category stays";
}

TEST_F(WebNews, AnswersNeedTheirStudentAndItemAndComeBackBothWays) {
  for (const auto& [infoDe, eleveDe] : {std::pair<Cardinal, Cardinal>{info, 0}, {0, 1}}) {
    const Cardinal e = eleveDe ? eleve[0] : 0;
    EXPECT_THROW(CreerReponse(Reponse(infoDe, e)), EExceptionReferencementInvalide) << infoDe << " " << e;
  }
  const Cardinal autre = Info(u"Kermesse");
  EXPECT_TRUE(base.Reponses->NumerosElevesDInternetInfosDiversesNumero(autre).empty());
  auto r = Reponse(info, eleve[1]);
  r.ReponseEnumere.Inclure(0).Inclure(55);
  const Cardinal r1 = base.Reponses->CreerCS(r);
  const Cardinal r0 = CreerReponse(Reponse(info, eleve[0]));
  const Cardinal r2 = CreerReponse(Reponse(autre, eleve[0]));
  EXPECT_EQ(CreerReponse(Reponse(info, eleve[0])), 0u) << "one answer per student and item";
  EXPECT_EQ(base.Reponses->NumeroArticleDInternetInfosDiversesEtEleve(info, eleve[1]), r1);
  EXPECT_EQ(base.Reponses->NumerosArticlesDInternetInfosDiversesNumero(info), (TCardinalDynArray{r0, r1}));
  EXPECT_EQ(base.Reponses->NumerosElevesDInternetInfosDiversesNumero(info), (TCardinalDynArray{eleve[0], eleve[1]}));
  EXPECT_EQ(base.Reponses->NumerosArticlesDEleveNumero(eleve[0]), (TCardinalDynArray{r0, r2}));
  EXPECT_EQ(base.Reponses->NumerosInternetInfosDiversesDEleveNumero(eleve[0]), (TCardinalDynArray{info, autre}));
  uint8_t octets[7] = {};
  base.Reponses->Get(r1).ReponseEnumere.VersOctets(octets);
  EXPECT_EQ(octets[0], 1);
  EXPECT_EQ(octets[6], 0x80);
  EXPECT_THROW(base.Infos->DetruireCS(info), objectdb::EExceptionXi) << "an answered item stays";
}

TEST_F(WebNews, AudienceLinksAreKeyedByKindAndChecked) {
  const Cardinal professeur = prof[0];
  const Cardinal p = Public(info, GP::InternetPublic_Professeur, professeur);
  ASSERT_NE(p, 0u);
  EXPECT_EQ(Public(info, GP::InternetPublic_Professeur, professeur), 0u) << "a teacher is linked to an item once";
  // A class whose number happens to be the teacher's.
  ASSERT_NE(base.Classes->Lire(professeur), nullptr);
  const Cardinal c = Public(info, GP::InternetPublic_Classe, professeur);
  EXPECT_NE(c, 0u);
  const Cardinal e0 = Public(info, GP::InternetPublic_Eleve, eleve[0]);
  const Cardinal autre = Info(u"Kermesse");
  const Cardinal e1 = Public(autre, GP::InternetPublic_Eleve, eleve[0]);
  const Cardinal parent = Public(info, GP::InternetPublic_Parent, responsable);
  ASSERT_NE(e0 * e1 * parent, 0u);
  EXPECT_EQ(base.PublicsActualite->NumerosArticlesDePublicNumeroEtGenre(eleve[0], GP::InternetPublic_Eleve),
            (TCardinalDynArray{e0, e1}));
  for (const Cardinal n : base.PublicsActualite->NumerosArticlesDePublicNumeroEtGenre(eleve[0], GP::InternetPublic_Eleve))
    EXPECT_EQ(base.PublicsActualite->Get(n).GenrePublic, GP::InternetPublic_Eleve);
  EXPECT_EQ(base.PublicsActualite->NumeroArticleDInternetActualiteEtPublic(info, GP::InternetPublic_Classe, professeur), c);
  EXPECT_EQ(base.PublicsActualite->NumerosArticlesDInternetActualiteNumero(autre), (TCardinalDynArray{e1}));
  // A free number of the kind's table, and 0.
  const Cardinal libre = base.Eleves->NombreArticles() + 50;
  for (const Cardinal n : {libre, Cardinal{0}}) {
    TypeInternetRelationActualitePublic l;
    l.Ident = base.PublicsActualite->GetIdentValide();
    l.NumeroInternetActualite = info;
    l.GenrePublic = GP::InternetPublic_Eleve;
    l.NumeroPublic = n;
    EXPECT_THROW(base.PublicsActualite->CreerCS(l), EExceptionReferencementInvalide) << n;
  }
  TypeInternetRelationEvenementPublic ev;
  ev.Ident = base.PublicsEvenement->GetIdentValide();
  ev.NumeroInternetEvenement = evenement;
  ev.GenrePublic = GP::InternetPublic_Groupe;
  ev.NumeroPublic = libre;
  EXPECT_THROW(base.PublicsEvenement->CreerCS(ev), EExceptionReferencementInvalide);
  ev.NumeroPublic = groupe[0];
  const Cardinal g = base.PublicsEvenement->CreerCS(ev);
  EXPECT_EQ(base.PublicsEvenement->NumeroArticleDInternetEvenementEtPublic(evenement, GP::InternetPublic_Groupe,
                                                                          groupe[0]),
            g);
  EXPECT_EQ(base.PublicsEvenement->NumerosArticlesDePublicNumeroEtGenre(groupe[0], GP::InternetPublic_Groupe),
            (TCardinalDynArray{g}));
  EXPECT_EQ(base.PublicsEvenement->NumerosArticlesDInternetEvenementNumero(evenement), (TCardinalDynArray{g}));
  EXPECT_THROW(base.Professeurs->DetruireCS(professeur), objectdb::EExceptionXi) << "a linked teacher stays";
}

TEST_F(WebNews, OneDocumentMayBeLinkedTwiceAndAnItemWithoutLinksHasNoDocument) {
  const auto lien = [&]() {
    TypeInternetRelationEvenementDocJointEtablissement l;
    l.NumeroDocJointEtablissement = document;
    l.NumeroInternetEvenement = evenement;
    return Creer(*base.DocsEvenement, l);
  };
  const Cardinal a = lien(), b = lien();
  ASSERT_NE(a * b, 0u);
  EXPECT_NE(a, b);
  EXPECT_EQ(base.DocsEvenement->NumerosArticlesDInternetEvenementNumero(evenement), (TCardinalDynArray{a, b}));
  EXPECT_EQ(base.DocsEvenement->NumerosArticlesDeDocJointEtablissementNumero(document), (TCardinalDynArray{a, b}));

  EXPECT_TRUE(base.DocsActualite->NumerosDocJointEtablissementDInternetActualiteNumero(info).empty());
  TypeInternetRelationActualiteDocJointEtablissement l;
  l.NumeroDocJointEtablissement = document;
  l.NumeroInternetActualite = info;
  const Cardinal d = Creer(*base.DocsActualite, l);
  EXPECT_EQ(base.DocsActualite->NumerosDocJointEtablissementDInternetActualiteNumero(info),
            (TCardinalDynArray{document}));
  EXPECT_EQ(base.DocsActualite->NumerosArticlesDInternetActualiteNumero(info), (TCardinalDynArray{d}));
  l.Ident = base.DocsActualite->GetIdentValide();
  l.NumeroDocJointEtablissement = 0;
  EXPECT_THROW(base.DocsActualite->CreerCS(l), EExceptionReferencementInvalide);
  EXPECT_THROW(base.Documents->DetruireCS(document), objectdb::EExceptionXi) << "a linked document stays";
}

TEST_F(WebNews, ClassAndGroupLinksCheckNothingAndOutliveWhatTheyName) {
  TypeInternetRelationClasseInfosDiverses c;
  c.NumeroInternetInfosDiverses = info;
  c.NumeroClasse = classe[1];
  const Cardinal l = Creer(*base.ClassesInfos, c);
  ASSERT_NE(l, 0u);
  EXPECT_EQ(Creer(*base.ClassesInfos, c), 0u) << "one class once per item";
  c.NumeroClasse = classe[0];
  const Cardinal l0 = Creer(*base.ClassesInfos, c);
  EXPECT_EQ(base.ClassesInfos->NumerosArticlesDInternetInfosDiversesNumero(info), (TCardinalDynArray{l0, l}));
  EXPECT_EQ(base.ClassesInfos->NumerosArticlesDeClasseNumero(classe[1]), (TCardinalDynArray{l}));
  const Cardinal ancienne = classe[1];
  base.Classes->DetruireCS(ancienne);
  EXPECT_FALSE(base.Classes->Existe(ancienne));
  EXPECT_EQ(base.ClassesInfos->Get(l).NumeroClasse, ancienne) << "the link keeps the old number";

  TypeInternetRelationGroupeInfosDiverses g;
  g.NumeroGroupe = groupe[0];
  g.NumerointernetInfosDiverses = 999;  // no such item: not checked
  const Cardinal lg = Creer(*base.GroupesInfos, g);
  ASSERT_NE(lg, 0u);
  EXPECT_EQ(Creer(*base.GroupesInfos, g), 0u);
  EXPECT_EQ(base.GroupesInfos->NumerosArticlesDeGroupeNumero(groupe[0]), (TCardinalDynArray{lg}));
  EXPECT_EQ(base.GroupesInfos->NumerosArticlesDInternetInfosDiversesNumero(999), (TCardinalDynArray{lg}));
}

TEST_F(WebNews, StatisticsRowsBySpaceUserAndRank) {
  const auto ligne = [&](E AEspace, Cardinal AUtilisateur, Cardinal ARang) {
    TypeStatsUtilisateurInternet s;
    s.Espace = static_cast<core::Byte>(AEspace);
    s.NumeroUtilisateur = AUtilisateur;
    s.RangUtilisateur = ARang;
    return Creer(*base.Stats, s);
  };
  const Cardinal r2 = ligne(E::Espace_Parent, responsable, 2);
  const Cardinal r1 = ligne(E::Espace_Parent, responsable, 1);
  ASSERT_NE(r1 * r2, 0u);
  EXPECT_EQ(ligne(E::Espace_Parent, responsable, 1), 0u);
  EXPECT_EQ(base.Stats->NumerosArticlesDUtilisateurNumeroEtGenre(responsable, E::Espace_Parent),
            (TCardinalDynArray{r1, r2}));
  EXPECT_EQ(base.Stats->NumeroArticleDEspaceUtilisateurEtRangUtilisateur(E::Espace_Parent, responsable, 2), r2);
  EXPECT_EQ(base.Stats->NumerosArticlesDUtilisateurNumero(E::Espace_Parent, responsable), (TCardinalDynArray{r2, r1}));
  EXPECT_NE(ligne(E::Mobile_Parent, 123456, 0), 0u) << "no table for the mobile space";
  const Cardinal professeur = prof[0];
  EXPECT_NE(ligne(E::Espace_Professeur, professeur, 0), 0u);
  if (base.Responsables->Existe(professeur)) {
    EXPECT_NE(ligne(E::Espace_Parent, professeur, 0), 0u) << "the same number in another space";
  }
  TypeStatsUtilisateurInternet s;
  s.Ident = base.Stats->GetIdentValide();
  s.Espace = static_cast<core::Byte>(E::Espace_Professeur);
  EXPECT_THROW(base.Stats->CreerCS(s), EExceptionReferencementInvalide);
  s.NumeroUtilisateur = professeur + 1000;
  EXPECT_THROW(base.Stats->CreerCS(s), EExceptionReferencementInvalide);
}

TEST(ConnectionDays, OneMonthIsReadAndWrittenByIndexOnly) {
  TypeTableauFixeDeDomaineJour t;
  for (Integer i = 0; i < 12; ++i) t.SetValeurs(i, TypeDomaineJours{static_cast<core::Byte>(i + 1)});
  const TypeTableauFixeDeDomaineJour avant = t;
  for (const Integer hors : {-1, 12}) {
    EXPECT_TRUE(t.GetValeurs(hors).EstVide()) << hors;
    t.SetValeurs(hors, TypeDomaineJours{5});
    EXPECT_TRUE(t == avant) << hors;
  }
  t.SetValeurs(11, TypeDomaineJours{1, 31});
  EXPECT_TRUE(t.GetValeurs(11) == (TypeDomaineJours{1, 31}));
  EXPECT_EQ(t.GetValeurs(11).Nombre(), 2u);
  for (Integer i = 0; i < 11; ++i) EXPECT_TRUE(t.GetValeurs(i) == avant.GetValeurs(i)) << i;
  TypeDomaineJours limites;
  limites.Inclure(0).Inclure(32);
  EXPECT_TRUE(limites.EstVide()) << "days 0 and 32 cannot be held";
}

}  // namespace
}  // namespace model::schoollife::table_vlq_internet_infos_diverses_test
