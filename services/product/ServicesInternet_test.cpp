// The web publication's services: answer lists, menus and agenda events of
// the shared base, news items with their audiences, documents and answers,
// and the usage statistics; their cascades in one transaction, the journal
// line of a news item's deletion, the refusals that write nothing, then a
// call of each kind across the in-process loopback.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "business/people/VlqDroitsProfesseur.h"
#include "core/DictionnaireExtensions.h"
#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetListeReponse.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/ResultatOperationTableau.h"
#include "serverlink/InvocationService.h"
#include "serverlink/OrdreDeclencherException.h"
#include "services/product/ImplServiceVlq_InternetInfosDiverses.h"
#include "services/product/ImplServiceVlq_InternetRelations.h"
#include "services/product/ImplServiceVlq_StatsUtilisateurInternet.h"
#include "services/product/LignesContrats.h"
#include "services/product/RegistresServicesVlq.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/Bouclage_test.h"
#include "services/shared/ImplServiceQdr_InternetEnumere.h"
#include "services/shared/ImplServiceQdr_InternetEvenement.h"
#include "services/shared/ImplServiceQdr_InternetRepas.h"
#include "services/shared/RegistreServices.h"

namespace services::product::essai::services_internet_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
namespace sh = model::shared;
namespace sl = model::schoollife;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using OOT = objectdb::TypeOptionOperationTableau;
using shared::ContratDe;

mc::TypeGenreInternetPublic Genre(sh::TypeGenreInternetPublic AGenre) {
  return static_cast<mc::TypeGenreInternetPublic>(static_cast<core::Byte>(AGenre));
}
mc::TypeGenreEspace Espace(webserver::TypeGenreEspace AEspace) {
  return static_cast<mc::TypeGenreEspace>(static_cast<core::Byte>(AEspace));
}

// The journal lines the services traced, by category.
std::vector<std::pair<String, String>>& Traces() {
  static std::vector<std::pair<String, String>> t;
  return t;
}
void Tracer(core::StringView ACategorie, core::StringView ATexte) { Traces().emplace_back(ACategorie, ATexte); }

// A product base with the thirteen services, the tables their proxies name
// stored, a category, two answer lists, a class, three students, two
// parents, two school documents, after ADecalage rows of each kind.
struct TCoteInternet {
  explicit TCoteInternet(int ADecalage = 0) {
    auto& b = *C.Base;
    C.Persister(b.XiInternetEvenement(), u"InternetEvenement");
    C.Persister(b.XiInternetEnumere(), u"InternetEnumere");
    C.Persister(b.XiInternetListeReponse(), u"InternetListeReponse");
    C.Persister(b.XiInternetRepas(), u"InternetRepas");
    C.Persister(b.XiInternetAliment(), u"InternetAliment");
    C.Persister(b.XiInternetRelationRepasAliment(), u"InternetRelationRepasAliment");
    C.Persister(b.XiInternetCategorie(), u"InternetCategorie");
    C.Persister(b.XiInternetInfosDiverses(), u"InternetInfosDiverses");
    C.Persister(b.XiInternetReponseQuest(), u"InternetReponseQuest");
    C.Persister(b.XiInternetRelationActualitePublic(), u"InternetRelationActualitePublic");
    C.Persister(b.XiInternetRelationEvenementPublic(), u"InternetRelationEvenementPublic");
    C.Persister(b.XiInternetRelationActualiteDocJointEtablissement(), u"InternetRelationActualiteDocJointEtablissement");
    C.Persister(b.XiInternetRelationEvenementDocJointEtablissement(), u"InternetRelationEvenementDocJointEtablissement");
    C.Persister(b.XiDocJointEtablissement(), u"DocJointEtablissement");
    C.Persister(b.XiStatsUtilisateurInternet(), u"StatsUtilisateurInternet");
    C.Persister(b.XiEleve(), u"Eleve");
    C.Persister(b.XiClasse(), u"Classe");
    C.Persister(b.XiResponsable(), u"Responsable");
    C.Creer<shared::TServiceInternetEvenement>();
    C.Creer<shared::TServiceInternetEnumere>();
    C.Creer<shared::TServiceInternetListeReponse>();
    C.Creer<shared::TServiceInternetRepas>();
    C.Creer<shared::TServiceInternetAliment>();
    C.Creer<shared::TServiceInternetRelationRepasAliment>();
    C.Creer<TServiceInternetInfosDiverses>();
    C.Creer<TServiceInternetRelationActualitePublic>();
    C.Creer<TServiceInternetRelationEvenementPublic>();
    C.Creer<TServiceInternetRelationActualiteDocJointEtablissement>();
    C.Creer<TServiceInternetRelationEvenementDocJointEtablissement>();
    C.Creer<TServiceInternetReponseQuest>();
    C.Creer<TServiceStatsUtilisateurInternet>();
    for (int k = 0; k < ADecalage; ++k) {
      const String x = u"X" + String(1, static_cast<char16_t>(u'a' + k));
      Ligne(b.XiInternetCategorie(), [&](sl::TypeInternetCategorie& c) { c.Nom = core::TypeChaineCourte50(x); });
      Ligne(b.XiInternetEnumere(), [&](sh::TypeInternetEnumere& l) { l.Nom = core::TypeChaineCourte20(x); });
      Ligne(b.XiClasse(), [&](as::TypeClasse& c) { c.Nom = x; });
      Ligne(b.XiEleve(), [&](as::TypeEleve& e) { e.Nom = x; });
      Ligne(b.XiResponsable(), [&](sh::TypeResponsable& r) { r.Nom = x; });
    }
    Categorie = Ligne(b.XiInternetCategorie(), [](sl::TypeInternetCategorie& c) {
      c.Ident = 100;
      c.Nom = core::TypeChaineCourte50(u"Vie scolaire");
    });
    for (const char16_t* nom : {u"Oui-non", u"Couleurs"})
      Listes.push_back(Ligne(b.XiInternetEnumere(), [&](sh::TypeInternetEnumere& l) {
        l.Ident = 110 + static_cast<Cardinal>(Listes.size());
        l.Nom = core::TypeChaineCourte20(nom);
      }));
    Classe = Ligne(b.XiClasse(), [](as::TypeClasse& c) {
      c.Ident = 200;
      c.Nom = u"3A";
    });
    for (const char16_t* nom : {u"ALAIN", u"BRUNO", u"CLAIRE"})
      Eleves.push_back(Ligne(b.XiEleve(), [&](as::TypeEleve& e) {
        e.Ident = 300 + static_cast<Cardinal>(Eleves.size());
        e.Nom = nom;
      }));
    for (const char16_t* nom : {u"DUPONT", u"DURAND"})
      Parents.push_back(Ligne(b.XiResponsable(), [&](sh::TypeResponsable& r) {
        r.Ident = 400 + static_cast<Cardinal>(Parents.size());
        r.Nom = nom;
      }));
    for (Cardinal i = 0; i < 2; ++i)
      Documents.push_back(Ligne(b.XiDocJointEtablissement(), [&](sl::TypeDocJointEtablissement& d) {
        d.Ident = 500 + i;
        d.LienExterne.LibellePublie = u"Document " + String(1, static_cast<char16_t>(u'1' + i));
      }));
  }

  template <class I>
  TRef<I> S() const {
    return mc::Acceder<I>(C.Liste);
  }
  sl::TXiInternetInfosDiverses& Actualites() const { return *C.Base->XiInternetInfosDiverses(); }
  sl::TXiInternetRelationActualitePublic& Publics() const { return *C.Base->XiInternetRelationActualitePublic(); }
  sl::TXiInternetReponseQuest& Reponses() const { return *C.Base->XiInternetReponseQuest(); }

  Cardinal Actualite(const String& ATitre, Cardinal AListe = 0) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetInfosDiverses>()->Creer(
        Categorie, AListe, ATitre, u"Question", u"Le principal", mc::TypeGenreReponseInternetInfosDiverses{}, 1.0, 2.0,
        3.0, true, u"Venez-vous ?", 0, n)));
    return n;
  }
  Cardinal Reponse(Cardinal AActualite, Cardinal AEleve, core::TypeDomaine AChoix = {}) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetReponseQuest>()->Creer(
        AActualite, AEleve, 5.0, ContratDe<mc::TypeDomaineHebdomadaire>(AChoix), u"", true, n)));
    return n;
  }
  Cardinal PublicActualite(sh::TypeGenreInternetPublic AGenre, Cardinal AMembre, Cardinal AActualite) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(
        S<mc::IServiceInternetRelationActualitePublic>()->AjouterPublicAActualite(Genre(AGenre), AMembre, AActualite, n)));
    return n;
  }
  Cardinal Evenement(const String& ATitre) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetEvenement>()->Creer(
        ATitre, 10.0, 10.0, 0.35, 0.4, false, 0, u"", ContratDe<mc::TypeListeInternetPublics>(sh::TypeListeInternetPublics{}),
        true, mc::TypeGenreInternetEvenement{}, 0, n)));
    return n;
  }

  TCoteVlq C;
  Cardinal Categorie = 0, Classe = 0;
  std::vector<Cardinal> Listes, Eleves, Parents, Documents;
};

class ServicesInternet : public ::testing::Test, public TCoteInternet {
 protected:
  ServicesInternet() {
    Traces().clear();
    InstallerTraceApplication(&Tracer);
  }
  ~ServicesInternet() override {
    InstallerTraceApplication(nullptr);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(sh::IGestionUtilisateurConnecte::IID);
    business::people::InstallerBaseUtilisateurs(nullptr);
  }
};

// --- answer lists, menus and events

TEST_F(ServicesInternet, DeletingAnAnswerListLeavesItsItemsWithoutAListAndRemovesItsAnswers) {
  auto reponses = S<mc::IServiceInternetListeReponse>();
  Cardinal oui = 0, non = 0, rouge = 0;
  ASSERT_TRUE(core::essai::SansErreur(reponses->Creer(Listes[0], 1, u"Oui", oui)));
  ASSERT_TRUE(core::essai::SansErreur(reponses->Creer(Listes[0], 2, u"Non", non)));
  ASSERT_TRUE(core::essai::SansErreur(reponses->Creer(Listes[1], 1, u"Rouge", rouge)));
  const Cardinal a = Actualite(u"Sortie", Listes[0]), b = Actualite(u"Voyage", Listes[0]);
  const Cardinal autre = Actualite(u"Kermesse", Listes[1]);

  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetEnumere>()->Supprimer(Listes[0])));
  EXPECT_FALSE(C.Base->XiInternetEnumere()->Existe(Listes[0]));
  EXPECT_EQ(Actualites().Get(a).NumeroEnumere, 0u);
  EXPECT_EQ(Actualites().Get(b).NumeroEnumere, 0u);
  EXPECT_EQ(Actualites().Get(autre).NumeroEnumere, Listes[1]);
  EXPECT_FALSE(C.Base->XiInternetListeReponse()->Existe(oui));
  EXPECT_FALSE(C.Base->XiInternetListeReponse()->Existe(non));
  EXPECT_TRUE(C.Base->XiInternetListeReponse()->Existe(rouge));
}

TEST_F(ServicesInternet, ATextLongerThanItsFieldIsCutToItsCapacity) {
  const String longue(120, u'x');
  Cardinal liste = 0, reponse = 0, aliment = 0;
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetEnumere>()->Creer(u"ABCDEFGHIJKLMNOPQRSTUVWXY", true, liste)));
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetListeReponse>()->Creer(liste, 1, longue, reponse)));
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetAliment>()->Creer(longue, mc::TypeGenrePlat{}, aliment)));
  const Cardinal evenement = Evenement(longue);
  EXPECT_EQ(String(C.Base->XiInternetEnumere()->Get(liste).Nom), u"ABCDEFGHIJKLMNOPQRST");
  EXPECT_TRUE(C.Base->XiInternetEnumere()->Get(liste).ChoixMultiple);
  EXPECT_EQ(String(C.Base->XiInternetListeReponse()->Get(reponse).Texte), longue.substr(0, 30));
  EXPECT_EQ(String(C.Base->XiInternetAliment()->Get(aliment).Nom), longue.substr(0, 100));
  EXPECT_EQ(String(C.Base->XiInternetEvenement()->Get(evenement).Titre), longue.substr(0, 50));
}

TEST_F(ServicesInternet, AnAnswerNeedsAnExistingList) {
  Cardinal n = 0;
  for (const Cardinal liste : {Cardinal{0}, Cardinal{999}})
    EXPECT_THROW(static_cast<void>(S<mc::IServiceInternetListeReponse>()->Creer(liste, 1, u"Oui", n)),
                 objectdb::EExceptionArticleInexistant)
        << liste;
  EXPECT_EQ(C.Base->XiInternetListeReponse()->NombreArticles(), 0u);
}

struct TMenus {
  explicit TMenus(TCoteInternet& ACote) {
    for (const char16_t* nom : {u"Carottes", u"Poulet", u"Riz"}) {
      Cardinal n = 0;
      EXPECT_TRUE(core::essai::SansErreur(ACote.S<mc::IServiceInternetAliment>()->Creer(nom, mc::TypeGenrePlat{}, n)));
      Aliments.push_back(n);
    }
    for (const double jour : {20.0, 21.0}) {
      Cardinal n = 0;
      EXPECT_TRUE(core::essai::SansErreur(ACote.S<mc::IServiceInternetRepas>()->Creer(jour, u"Midi", true, n)));
      Repas.push_back(n);
    }
  }
  std::vector<Cardinal> Aliments, Repas;
};

TEST_F(ServicesInternet, AnArrayOfFoodsWithOneUnknownLinksTheOthersAndReportsOneFailure) {
  TMenus m(*this);
  const TRef<core::IResultat> r = S<mc::IServiceInternetRelationRepasAliment>()->AjouterTableauRelationAlimentAuRepas(
      {m.Aliments[0], 999, m.Aliments[2]}, m.Repas[0], OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(999u));
  EXPECT_EQ(t->GetNombreSucces(), 2);
  EXPECT_THAT(C.Base->XiInternetRelationRepasAliment()->NumerosInternetAlimentsDInternetRepasNumero(m.Repas[0]),
              ElementsAre(m.Aliments[0], m.Aliments[2]));
  // The meal is checked as well: one that does not exist links nothing.
  Cardinal n = 0;
  EXPECT_THROW(static_cast<void>(S<mc::IServiceInternetRelationRepasAliment>()->AjouterRelationAlimentAuRepas(
                   m.Aliments[1], 999, n)),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiInternetRelationRepasAliment()->NombreArticles(), 2u);
}

TEST_F(ServicesInternet, DeletingAMealOrAFoodRemovesItsLinksOnly) {
  const struct {
    const char* Cas;
    bool Repas;
  } cas[] = {{"a meal", true}, {"a food", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TCoteInternet cote;
    TMenus m(cote);
    auto liens = cote.S<mc::IServiceInternetRelationRepasAliment>();
    ASSERT_TRUE(core::essai::SansErreur(
        liens->AjouterTableauRelationAlimentAuRepas(m.Aliments, m.Repas[0], OOT::OOT_AnnulerSiErreur)));
    ASSERT_TRUE(core::essai::SansErreur(
        liens->AjouterTableauRelationAlimentAuRepas({m.Aliments[0]}, m.Repas[1], OOT::OOT_AnnulerSiErreur)));
    auto& relations = *cote.C.Base->XiInternetRelationRepasAliment();
    if (c.Repas) {
      ASSERT_TRUE(core::essai::SansErreur(cote.S<mc::IServiceInternetRepas>()->Supprimer(m.Repas[0])));
      EXPECT_FALSE(cote.C.Base->XiInternetRepas()->Existe(m.Repas[0]));
      EXPECT_EQ(cote.C.Base->XiInternetAliment()->NombreArticles(), 3u) << "the foods stay";
      EXPECT_THAT(relations.NumerosInternetAlimentsDInternetRepasNumero(m.Repas[1]), ElementsAre(m.Aliments[0]));
      EXPECT_EQ(relations.NombreArticles(), 1u);
    } else {
      ASSERT_TRUE(core::essai::SansErreur(cote.S<mc::IServiceInternetAliment>()->Supprimer(m.Aliments[0])));
      EXPECT_FALSE(cote.C.Base->XiInternetAliment()->Existe(m.Aliments[0]));
      EXPECT_EQ(cote.C.Base->XiInternetRepas()->NombreArticles(), 2u) << "the meals stay";
      EXPECT_THAT(relations.NumerosInternetAlimentsDInternetRepasNumero(m.Repas[0]),
                  ElementsAre(m.Aliments[1], m.Aliments[2]));
      EXPECT_THAT(relations.NumerosArticlesDInternetRepasNumero(m.Repas[1]), IsEmpty());
    }
  }
}

TEST_F(ServicesInternet, DeletingAnEventRemovesItsAudienceAndDocumentLinksAndNoOtherEvents) {
  const Cardinal e = Evenement(u"Conseil"), autre = Evenement(u"Portes ouvertes");
  auto publics = S<mc::IServiceInternetRelationEvenementPublic>();
  ASSERT_TRUE(core::essai::SansErreur(publics->AjouterTableauPublicsAEvenement(
      Genre(sh::TypeGenreInternetPublic::InternetPublic_Parent), {Parents[0], Parents[1]}, e, OOT::OOT_AnnulerSiErreur)));
  Cardinal gardee = 0, lien = 0, lienGarde = 0;
  ASSERT_TRUE(core::essai::SansErreur(
      publics->AjouterPublicAEvenement(Genre(sh::TypeGenreInternetPublic::InternetPublic_Classe), Classe, autre, gardee)));
  auto documents = S<mc::IServiceInternetRelationEvenementDocJointEtablissement>();
  ASSERT_TRUE(core::essai::SansErreur(documents->Creer(Documents[0], e, lien)));
  ASSERT_TRUE(core::essai::SansErreur(documents->Creer(Documents[0], autre, lienGarde)));

  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetEvenement>()->Supprimer(e)));
  EXPECT_FALSE(C.Base->XiInternetEvenement()->Existe(e));
  EXPECT_THAT(C.Base->XiInternetRelationEvenementPublic()->NumerosArticlesDInternetEvenementNumero(e), IsEmpty());
  EXPECT_FALSE(C.Base->XiInternetRelationEvenementDocJointEtablissement()->Existe(lien));
  EXPECT_TRUE(C.Base->XiInternetRelationEvenementPublic()->Existe(gardee));
  EXPECT_TRUE(C.Base->XiInternetRelationEvenementDocJointEtablissement()->Existe(lienGarde));
  EXPECT_TRUE(C.Base->XiDocJointEtablissement()->Existe(Documents[0])) << "the document stays";
}

// --- news items

TEST_F(ServicesInternet, AnItemNeedsItsCategoryButNotAnAnswerList) {
  EXPECT_NE(Actualite(u"Sans liste", 0), 0u);
  Cardinal n = 0;
  EXPECT_THROW(static_cast<void>(S<mc::IServiceInternetInfosDiverses>()->Creer(
                   0, 0, u"Sans categorie", u"", u"", mc::TypeGenreReponseInternetInfosDiverses{}, 1.0, 2.0, 3.0, true,
                   u"", 0, n)),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(static_cast<void>(S<mc::IServiceInternetInfosDiverses>()->Creer(
                   Categorie, 999, u"Liste inconnue", u"", u"", mc::TypeGenreReponseInternetInfosDiverses{}, 1.0, 2.0,
                   3.0, true, u"", 0, n)),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Actualites().NombreArticles(), 1u);
}

TEST_F(ServicesInternet, AMemberZeroPassesTheServicesCheckAndIsRefusedByTheTable) {
  const Cardinal a = Actualite(u"Sortie");
  Cardinal n = 0;
  bool refuse = false;
  try {
    static_cast<void>(S<mc::IServiceInternetRelationActualitePublic>()->AjouterPublicAActualite(
        Genre(sh::TypeGenreInternetPublic::InternetPublic_Eleve), 0, a, n));
  } catch (const objectdb::EExceptionArticleInexistant&) {
    ADD_FAILURE() << "the service's own check refused member 0";
  } catch (const std::exception&) {
    refuse = true;
  }
  EXPECT_TRUE(refuse);
  EXPECT_EQ(Publics().NombreArticles(), 0u);
  // A member that does not exist, or a missing item, is the service's refusal.
  for (const auto& [membre, actualite] : {std::pair<Cardinal, Cardinal>{999, a}, {Eleves[0], 0}, {Eleves[0], 999}})
    EXPECT_THROW(static_cast<void>(S<mc::IServiceInternetRelationActualitePublic>()->AjouterPublicAActualite(
                     Genre(sh::TypeGenreInternetPublic::InternetPublic_Eleve), membre, actualite, n)),
                 objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Publics().NombreArticles(), 0u);
}

TEST_F(ServicesInternet, AnArrayOfMembersWithOneInvalidCreatesTheOtherTwoUnread) {
  const Cardinal a = Actualite(u"Sortie");
  const TRef<core::IResultat> r = S<mc::IServiceInternetRelationActualitePublic>()->AjouterTableauPublicsAActualite(
      Genre(sh::TypeGenreInternetPublic::InternetPublic_Eleve), {Eleves[0], 999, Eleves[2]}, a, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(999u));
  const TCardinalDynArray rangs = Publics().NumerosArticlesDInternetActualiteNumero(a);
  ASSERT_EQ(rangs.size(), 2u);
  std::vector<Cardinal> membres;
  for (const Cardinal n : rangs) {
    const sl::TypeInternetRelationActualitePublic p = Publics().Get(n);
    EXPECT_EQ(p.GenrePublic, sh::TypeGenreInternetPublic::InternetPublic_Eleve);
    EXPECT_FALSE(p.ActualiteLu);
    membres.push_back(p.NumeroPublic);
  }
  std::sort(membres.begin(), membres.end());
  EXPECT_THAT(membres, ElementsAre(Eleves[0], Eleves[2]));
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetRelationActualitePublic>()->ModifierActualiteLu(rangs[0], true)));
  EXPECT_TRUE(Publics().Get(rangs[0]).ActualiteLu);
}

// An item with two answers, three audience rows and a document link.
struct TActualiteGarnie {
  explicit TActualiteGarnie(TCoteInternet& ACote) : Cote(ACote) {
    Actualite = ACote.Actualite(u"Sortie\r\nau musée", ACote.Listes[0]);
    Reponses = {ACote.Reponse(Actualite, ACote.Eleves[0]), ACote.Reponse(Actualite, ACote.Eleves[1])};
    Publics = {ACote.PublicActualite(sh::TypeGenreInternetPublic::InternetPublic_Classe, ACote.Classe, Actualite),
               ACote.PublicActualite(sh::TypeGenreInternetPublic::InternetPublic_Parent, ACote.Parents[0], Actualite),
               ACote.PublicActualite(sh::TypeGenreInternetPublic::InternetPublic_Parent, ACote.Parents[1], Actualite)};
    EXPECT_TRUE(core::essai::SansErreur(
        ACote.S<mc::IServiceInternetRelationActualiteDocJointEtablissement>()->Creer(ACote.Documents[1], Actualite, Lien)));
  }
  // Every row of the item there, or none.
  bool Present(bool ALes) const {
    auto& b = *Cote.C.Base;
    bool r = b.XiInternetInfosDiverses()->Existe(Actualite) == ALes &&
             b.XiInternetRelationActualiteDocJointEtablissement()->Existe(Lien) == ALes;
    for (const Cardinal n : Reponses) r = r && b.XiInternetReponseQuest()->Existe(n) == ALes;
    for (const Cardinal n : Publics) r = r && b.XiInternetRelationActualitePublic()->Existe(n) == ALes;
    return r;
  }
  TCoteInternet& Cote;
  Cardinal Actualite = 0, Lien = 0;
  std::vector<Cardinal> Reponses, Publics;
};

TEST_F(ServicesInternet, DeletingAnItemLeavesNoneOfItsRowsAndTracesItsTitleAlone) {
  TActualiteGarnie g(*this);
  const Cardinal autre = Actualite(u"Kermesse");
  const Cardinal reponseAutre = Reponse(autre, Eleves[0]);
  ASSERT_TRUE(g.Present(true));
  ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetInfosDiverses>()->Supprimer(g.Actualite)));
  EXPECT_TRUE(g.Present(false));
  EXPECT_TRUE(Reponses().Existe(reponseAutre));
  EXPECT_TRUE(C.Base->XiDocJointEtablissement()->Existe(Documents[1])) << "the document stays";
  // Nobody connected: the title alone, as given (the journal writes one line of it).
  EXPECT_THAT(Traces(), ElementsAre(std::pair<String, String>{u"SaisieHttp", u"Supprimer actualit\u00E9 : Sortie\r\nau mus\u00E9e"}));
}

TEST_F(ServicesInternet, TheTraceNamesTheConnectedUserOnlyWhenTheUsersBaseHasHim) {
  sh::TBaseXiUtilisateurs uti{0, sh::TypeModeBaseUtilisateur::modeCli};
  const Cardinal marie = Ligne(uti.XiUtilisateur(), [](sh::TypeUtilisateur& u) {
    u.NomUtilisateur = u"MARIE";
    u.Login = core::ChaineVersLoginCrypte(u"MARIE");
  });
  ASSERT_NE(marie, 0u);
  auto gestion = core::CreerRef<sh::TGestionUtilisateurConnecte>();
  gestion->SetBaseUtilisateurs(&uti);
  gestion->SetValeurLogin(u"MARIE");
  core::TSingletonDictionnaireExtensions::AjouterExtension(sh::IGestionUtilisateurConnecte::IID,
                                                          static_cast<core::IInterface*>(gestion.Get()));
  const struct {
    const char* Cas;
    bool BaseInstallee;
    const char16_t* Attendu;
  } cas[] = {{"known", true, u"Supprimer actualit\u00E9 : Un - MARIE"},
             {"no users base", false, u"Supprimer actualit\u00E9 : Deux"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Traces().clear();
    business::people::InstallerBaseUtilisateurs(c.BaseInstallee ? &uti : nullptr);
    const Cardinal a = Actualite(c.BaseInstallee ? u"Un" : u"Deux");
    ASSERT_TRUE(core::essai::SansErreur(S<mc::IServiceInternetInfosDiverses>()->Supprimer(a)));
    EXPECT_THAT(Traces(), ElementsAre(std::pair<String, String>{u"SaisieHttp", c.Attendu}));
  }
}

// The answers' service, failing on its deletions.
class TReponsesRefusees : public core::TObjetInterfacable, public virtual mc::IServiceInternetReponseQuest {
 public:
  using R = TRef<core::IResultat>;
  TReponsesRefusees() : core::TObjetInterfacable(false) {}
  [[nodiscard]] R Supprimer(Cardinal) override { throw core::EResultat(u"suppression refus\u00E9e"); }
  [[nodiscard]] R CreerSurModele(const mc::TypeInternetReponseQuest&, Cardinal&) override { NonAttendu(); }
  [[nodiscard]] R Creer(Cardinal, Cardinal, core::TDateTime, const mc::TypeDomaineHebdomadaire&, const String&, bool,
                        Cardinal&) override {
    NonAttendu();
  }
  [[nodiscard]] R ModifierTexteReponse(Cardinal, const String&) override { NonAttendu(); }
  [[nodiscard]] R ModifierReponseSurInternet(Cardinal, bool) override { NonAttendu(); }
  [[nodiscard]] R ModifierReponseEnumere(Cardinal, const mc::TypeDomaineHebdomadaire&) override { NonAttendu(); }
  [[nodiscard]] R ModifierDateReponse(Cardinal, core::TDateTime) override { NonAttendu(); }
  [[nodiscard]] R SupprimerTableau(const TCardinalDynArray&, OOT) override { NonAttendu(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceInternetReponseQuest>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(ServicesInternet, AFailedStepOfAnItemsDeletionKeepsEveryRowAndTheTrace) {
  TActualiteGarnie g(*this);
  static TReponsesRefusees refus;  // outlives the list that names it
  C.Recenser<mc::IServiceInternetReponseQuest>(&refus);
  EXPECT_THAT(Message([&] { static_cast<void>(S<mc::IServiceInternetInfosDiverses>()->Supprimer(g.Actualite)); }),
              ::testing::HasSubstr("suppression refus"));
  EXPECT_TRUE(g.Present(true)) << "the audience and the document link came back";
  EXPECT_EQ(Traces().size(), 1u);
}

TEST_F(ServicesInternet, AnAnswerSetIsStoredAsGivenWithinPositions0To55AndRefusedBeyond) {
  const Cardinal a = Actualite(u"Sondage", Listes[1]);
  core::TypeDomaine choix{};
  choix.FSemaines[0] = 0x01;  // position 0
  choix.FSemaines[6] = 0x80;  // position 55
  const Cardinal r = Reponse(a, Eleves[0], choix);
  const sl::TypeReponseEnumere lu = Reponses().Get(r).ReponseEnumere;
  EXPECT_TRUE(lu.Contient(0));
  EXPECT_TRUE(lu.Contient(55));
  EXPECT_EQ(lu.Nombre(), 2u);

  core::TypeDomaine hors = choix;
  hors.FEmpty = 0x01;  // position 56
  Cardinal n = 0;
  EXPECT_THAT(Message([&] {
                static_cast<void>(S<mc::IServiceInternetReponseQuest>()->Creer(
                    a, Eleves[1], 5.0, ContratDe<mc::TypeDomaineHebdomadaire>(hors), u"", true, n));
              }),
              ::testing::HasSubstr("0 \xC3\xA0 55"));
  EXPECT_THROW(static_cast<void>(S<mc::IServiceInternetReponseQuest>()->ModifierReponseEnumere(
                   r, ContratDe<mc::TypeDomaineHebdomadaire>(hors))),
               core::EResultat);
  EXPECT_EQ(Reponses().NombreArticles(), 1u);
  EXPECT_TRUE(Reponses().Get(r).ReponseEnumere == lu);
  // The item and the student are both required.
  for (const auto& [actualite, eleve] : {std::pair<Cardinal, Cardinal>{0, Eleves[1]}, {a, 0}, {999, Eleves[1]}})
    EXPECT_THROW(static_cast<void>(S<mc::IServiceInternetReponseQuest>()->Creer(
                     actualite, eleve, 5.0, ContratDe<mc::TypeDomaineHebdomadaire>(core::TypeDomaine{}), u"", true, n)),
                 objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Reponses().NombreArticles(), 1u);
}

// Every operation naming a row by number, given one that is no row: it
// raises that the row does not exist, and nothing is written.
TEST_F(ServicesInternet, ACallNamingAFreeNumberFailsAndWritesNothing) {
  constexpr Cardinal kLibre = 999;
  TActualiteGarnie g(*this);
  const Cardinal evenement = Evenement(u"Conseil");
  const core::TypeDomaine vide{};
  const sh::TypeListeInternetPublics publics;
  const std::vector<std::pair<const char*, std::function<TRef<core::IResultat>()>>> appels = {
      {"event title", [&] { return S<mc::IServiceInternetEvenement>()->ModifierTitre(kLibre, u"x"); }},
      {"event deletion", [&] { return S<mc::IServiceInternetEvenement>()->Supprimer(kLibre); }},
      {"list name", [&] { return S<mc::IServiceInternetEnumere>()->ModifierNom(kLibre, u"x"); }},
      {"list deletion", [&] { return S<mc::IServiceInternetEnumere>()->Supprimer(kLibre); }},
      {"answer's list", [&] { return S<mc::IServiceInternetListeReponse>()->ModifierInternetEnumere(kLibre, Listes[0]); }},
      {"answer deletion", [&] { return S<mc::IServiceInternetListeReponse>()->Supprimer(kLibre); }},
      {"meal deletion", [&] { return S<mc::IServiceInternetRepas>()->Supprimer(kLibre); }},
      {"food deletion", [&] { return S<mc::IServiceInternetAliment>()->Supprimer(kLibre); }},
      {"link deletion", [&] { return S<mc::IServiceInternetRelationRepasAliment>()->Supprimer(kLibre); }},
      {"item title", [&] { return S<mc::IServiceInternetInfosDiverses>()->ModifierTitre(kLibre, u"x"); }},
      {"item publics",
       [&] {
         return S<mc::IServiceInternetInfosDiverses>()->ModifierListePublics(
             kLibre, ContratDe<mc::TypeListeInternetPublics>(publics));
       }},
      {"item's list", [&] { return S<mc::IServiceInternetInfosDiverses>()->ModifierNumeroEnumere(g.Actualite, kLibre); }},
      {"item's category",
       [&] { return S<mc::IServiceInternetInfosDiverses>()->ModifierNumeroCategorieInternetActualite(g.Actualite, 0); }},
      {"item deletion", [&] { return S<mc::IServiceInternetInfosDiverses>()->Supprimer(kLibre); }},
      {"read flag", [&] { return S<mc::IServiceInternetRelationActualitePublic>()->ModifierActualiteLu(kLibre, true); }},
      {"audience deletion", [&] { return S<mc::IServiceInternetRelationActualitePublic>()->SupprimerRelation(kLibre); }},
      {"event member",
       [&] {
         Cardinal n = 0;
         return S<mc::IServiceInternetRelationEvenementPublic>()->AjouterPublicAEvenement(
             Genre(sh::TypeGenreInternetPublic::InternetPublic_Classe), Classe, kLibre, n);
       }},
      {"document link",
       [&] {
         return S<mc::IServiceInternetRelationActualiteDocJointEtablissement>()->Modifier(
             kLibre, ContratDe<mc::TypeInternetRelationActualiteDocJointEtablissement>(
                         C.Base->XiInternetRelationActualiteDocJointEtablissement()->Get(g.Lien)));
       }},
      {"answer text", [&] { return S<mc::IServiceInternetReponseQuest>()->ModifierTexteReponse(kLibre, u"x"); }},
      {"answer set", [&] { return S<mc::IServiceInternetReponseQuest>()->ModifierReponseEnumere(kLibre, ContratDe<mc::TypeDomaineHebdomadaire>(vide)); }},
      {"answer deletion", [&] { return S<mc::IServiceInternetReponseQuest>()->Supprimer(kLibre); }},
      {"statistics", [&] { return S<mc::IServiceStatsUtilisateurInternet>()->Supprimer(kLibre); }},
  };
  const sl::TypeInternetInfosDiverses avant = Actualites().Get(g.Actualite);
  for (const auto& [cas, appel] : appels) {
    SCOPED_TRACE(cas);
    EXPECT_THROW(static_cast<void>(appel()), objectdb::EExceptionArticleInexistant);
  }
  EXPECT_TRUE(g.Present(true));
  EXPECT_EQ(Actualites().NombreArticles(), 1u);
  EXPECT_EQ(Actualites().Get(g.Actualite).NumeroEnumere, avant.NumeroEnumere);
  EXPECT_EQ(Actualites().Get(g.Actualite).NumeroCategorie, avant.NumeroCategorie);
  EXPECT_TRUE(C.Base->XiInternetEvenement()->Existe(evenement));
  EXPECT_THAT(C.Base->XiInternetRelationEvenementPublic()->NumerosArticlesDInternetEvenementNumero(evenement), IsEmpty());
  EXPECT_THAT(Traces(), IsEmpty());
}

// --- statistics

sl::TypeTableauFixeDeDomaineJour Jours(std::initializer_list<std::pair<int, core::Byte>> AJours) {
  sl::TypeTableauFixeDeDomaineJour t;
  for (const auto& [mois, jour] : AJours) {
    core::TypeDomaineJours j = t.GetValeurs(mois);
    j.Inclure(jour);
    t.SetValeurs(mois, j);
  }
  return t;
}

TEST_F(ServicesInternet, StatisticsNeedAUserOfTheSpacesTableAndReplaceEveryMonthAtOnce) {
  auto stats = S<mc::IServiceStatsUtilisateurInternet>();
  const auto connexion = Jours({{0, 3}, {1, 14}, {11, 31}});
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(stats->Creer(Espace(webserver::TypeGenreEspace::Espace_Parent), Parents[1],
                                                   connexion, n)));
  const sl::TypeStatsUtilisateurInternet s = C.Base->XiStatsUtilisateurInternet()->Get(n);
  EXPECT_EQ(s.Espace, sl::TXiStatsUtilisateurInternet::Stocke(webserver::TypeGenreEspace::Espace_Parent));
  EXPECT_EQ(s.NumeroUtilisateur, Parents[1]);
  EXPECT_EQ(s.RangUtilisateur, 0u);
  EXPECT_TRUE(s.Connexion == connexion);

  const auto nouvelle = Jours({{5, 1}});
  ASSERT_TRUE(core::essai::SansErreur(stats->ModifierConnexion(n, nouvelle)));
  EXPECT_TRUE(C.Base->XiStatsUtilisateurInternet()->Get(n).Connexion == nouvelle) << "the other months are cleared";

  // A space that no table serves, a user that is no row of the parents'
  // table, and user 0: refused, nothing created.
  const struct {
    const char* Cas;
    webserver::TypeGenreEspace Espace;
    Cardinal Utilisateur;
  } refus[] = {{"common space", webserver::TypeGenreEspace::Espace_Commun, Parents[0]},
               {"mobile space", webserver::TypeGenreEspace::Mobile_Parent, Parents[0]},
               {"unknown parent", webserver::TypeGenreEspace::Espace_Parent, 999},
               {"user 0", webserver::TypeGenreEspace::Espace_Eleve, 0}};
  for (const auto& r : refus) {
    SCOPED_TRACE(r.Cas);
    EXPECT_THROW(static_cast<void>(stats->Creer(Espace(r.Espace), r.Utilisateur,
                                                connexion, n)),
                 objectdb::EExceptionArticleInexistant);
  }
  EXPECT_EQ(C.Base->XiStatsUtilisateurInternet()->NombreArticles(), 1u);
  ASSERT_TRUE(core::essai::SansErreur(stats->Supprimer(C.Base->XiStatsUtilisateurInternet()->NumerosArticles()[0])));
  EXPECT_EQ(C.Base->XiStatsUtilisateurInternet()->NombreArticles(), 0u);
}

// --- the registries

TEST(ServicesInternetRegistres, TheThirteenServicesAreMadeByTheirRegistries) {
  const std::vector<String> qdr = shared::ClassesDuRegistre(shared::ServicesLocauxQdr(), true);
  for (const char16_t* c : {u"TServiceInternetAliment", u"TServiceInternetEnumere", u"TServiceInternetEvenement",
                            u"TServiceInternetListeReponse", u"TServiceInternetRelationRepasAliment",
                            u"TServiceInternetRepas"})
    EXPECT_NE(std::find(qdr.begin(), qdr.end(), String(c)), qdr.end()) << platform::U8(c);
  const std::vector<String> vlq = shared::ClassesDuRegistre(ServicesLocauxVlq(), true);
  for (const char16_t* c :
       {u"TServiceInternetInfosDiverses", u"TServiceInternetRelationActualiteDocJointEtablissement",
        u"TServiceInternetRelationActualitePublic", u"TServiceInternetRelationEvenementDocJointEtablissement",
        u"TServiceInternetRelationEvenementPublic", u"TServiceInternetReponseQuest", u"TServiceStatsUtilisateurInternet"})
    EXPECT_NE(std::find(vlq.begin(), vlq.end(), String(c)), vlq.end()) << platform::U8(c);
}

// --- across the loopback

// A web server's list loaded from a database server's: every number travels
// as its row's ident, an audience member's and a user's through the table of
// their kind, and the cascades run on the server's rows.
TEST(ServicesInternetADistance, TheCallsReachTheServersRowsOfTheSameIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteInternet client, serveur(2);
  services::essai::TBouclage b;
  b.Relier(serveur.C, client.C);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  ASSERT_NE(client.Categorie, serveur.Categorie);
  ASSERT_NE(client.Parents[1], serveur.Parents[1]);
  ASSERT_NE(client.Listes[0], serveur.Listes[0]);

  auto actualites = mc::Acceder<mc::IServiceInternetInfosDiverses>(client.C.Liste);
  ASSERT_EQ(dynamic_cast<TServiceInternetInfosDiverses*>(actualites.Get()), nullptr) << "the remote stub";
  // The created number comes back as the ident of the server's row, which
  // the client knows once the change has come back to it: its image here.
  const Cardinal image = Ligne(client.C.Base->XiInternetInfosDiverses(), [&](sl::TypeInternetInfosDiverses& a) {
    a.Ident = serveur.Actualites().CompteurIdent() + 1;
    a.NumeroCategorie = client.Categorie;
    a.Titre = u"Sortie";
  });
  Cardinal cree = 0;
  ASSERT_TRUE(core::essai::SansErreur(actualites->Creer(client.Categorie, client.Listes[0], u"Sortie", u"", u"",
                                                        mc::TypeGenreReponseInternetInfosDiverses{}, 1.0, 2.0, 3.0,
                                                        true, u"", 0, cree)));
  EXPECT_EQ(cree, image);
  ASSERT_EQ(serveur.Actualites().NombreArticles(), 1u);
  const Cardinal actualite = serveur.Actualites().NumerosArticles()[0];
  EXPECT_EQ(serveur.Actualites().Get(actualite).NumeroCategorie, serveur.Categorie);
  EXPECT_EQ(serveur.Actualites().Get(actualite).NumeroEnumere, serveur.Listes[0]);

  auto publics = mc::Acceder<mc::IServiceInternetRelationActualitePublic>(client.C.Liste);
  ASSERT_EQ(dynamic_cast<TServiceInternetRelationActualitePublic*>(publics.Get()), nullptr);
  EXPECT_FALSE(publics->AjouterTableauPublicsAActualite(Genre(sh::TypeGenreInternetPublic::InternetPublic_Parent),
                                                       {client.Parents[1]}, image, OOT::OOT_AnnulerSiErreur));
  ASSERT_EQ(serveur.Publics().NombreArticles(), 1u);
  const sl::TypeInternetRelationActualitePublic p = serveur.Publics().Get(serveur.Publics().NumerosArticles()[0]);
  EXPECT_EQ(p.NumeroPublic, serveur.Parents[1]);
  EXPECT_EQ(p.NumeroInternetActualite, actualite);
  EXPECT_EQ(p.GenrePublic, sh::TypeGenreInternetPublic::InternetPublic_Parent);

  // An answer of the same ident on both sides: the chosen set crosses the
  // link whole, positions 0 and 55 included.
  Cardinal reponses[2];
  for (TCoteInternet* cote : {&client, &serveur})
    reponses[cote == &serveur] = Ligne(cote->C.Base->XiInternetReponseQuest(), [&](sl::TypeInternetReponseQuest& r) {
      r.Ident = 700;
      r.NumeroInternetInfosDiverses = cote == &serveur ? actualite : image;
      r.NumeroEleve = cote->Eleves[0];
    });
  core::TypeDomaine choix;
  choix.Inclure(0);
  choix.Inclure(55);
  EXPECT_FALSE(mc::Acceder<mc::IServiceInternetReponseQuest>(client.C.Liste)
                   ->ModifierReponseEnumere(reponses[0], shared::ContratDe<mc::TypeDomaineHebdomadaire>(choix)));
  const sl::TypeReponseEnumere lu = serveur.C.Base->XiInternetReponseQuest()->Get(reponses[1]).ReponseEnumere;
  EXPECT_EQ(lu, sl::TypeReponseEnumere::DepuisOctets(choix.FSemaines));

  // A statistics row of the same ident on both sides: its months replaced
  // across the link, then deleted by the client's number.
  Cardinal stats[2];
  for (TCoteInternet* cote : {&client, &serveur})
    stats[cote == &serveur] = Ligne(cote->C.Base->XiStatsUtilisateurInternet(), [&](sl::TypeStatsUtilisateurInternet& s) {
      s.Ident = 600;
      s.Espace = sl::TXiStatsUtilisateurInternet::Stocke(webserver::TypeGenreEspace::Espace_Parent);
      s.NumeroUtilisateur = cote->Parents[0];
    });
  const auto connexion = Jours({{0, 1}, {5, 17}, {11, 31}});
  EXPECT_FALSE(mc::Acceder<mc::IServiceStatsUtilisateurInternet>(client.C.Liste)
                   ->ModifierConnexion(stats[0], connexion));
  EXPECT_EQ(serveur.C.Base->XiStatsUtilisateurInternet()->Get(stats[1]).Connexion, connexion);
  EXPECT_FALSE(mc::Acceder<mc::IServiceStatsUtilisateurInternet>(client.C.Liste)->Supprimer(stats[0]));
  EXPECT_FALSE(serveur.C.Base->XiStatsUtilisateurInternet()->Existe(stats[1]));
  EXPECT_TRUE(client.C.Base->XiStatsUtilisateurInternet()->Existe(stats[0]));

  // The answer list's deletion on the server clears the server's item.
  EXPECT_FALSE(mc::Acceder<mc::IServiceInternetEnumere>(client.C.Liste)->Supprimer(client.Listes[0]));
  EXPECT_FALSE(serveur.C.Base->XiInternetEnumere()->Existe(serveur.Listes[0]));
  EXPECT_EQ(serveur.Actualites().Get(actualite).NumeroEnumere, 0u);
  EXPECT_TRUE(client.C.Base->XiInternetEnumere()->Existe(client.Listes[0])) << "the server's change only";

  // A free number fails on the server and the failure comes back.
  EXPECT_ANY_THROW(static_cast<void>(mc::Acceder<mc::IServiceInternetRepas>(client.C.Liste)->Supprimer(999)));
}

}  // namespace
}  // namespace services::product::essai::services_internet_test
