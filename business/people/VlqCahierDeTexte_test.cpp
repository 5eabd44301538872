// The homework diary's business objects: publication by the clock, empty
// entries, items by day and kind, the documents a deletion takes, the
// distinct counts, the plain text of a content, the date text and the
// load-time correction through the diary service's wrapper.
#include "business/people/VlqCahierDeTexte.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "business/assessment/VlqHeures.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqCorrectionCahierDeTexte.h"
#include "business/people/VlqRelationDocumentJointTAF.h"
#include "business/people/VlqTravailAFaire.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "platform/Texte.h"

namespace business::people::essai::vlq_cahier_de_texte_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using G = sl::TypeGenreTravailAFaire;
using N = model::shared::TypeNatureLienExterne;

// Notes the content changes and deletions, carries out the changes except
// for the entries it refuses.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class TServiceCahiersEssai : public core::TObjetInterfacable, public virtual mc::IServiceCahierDeTexte {
 public:
  explicit TServiceCahiersEssai(sl::TXiCahierDeTexte* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  sl::TXiCahierDeTexte* Table;
  std::set<Cardinal> Refuses;
  std::vector<std::string> Appels;

  using R = core::TRef<core::IResultat>;
  using O = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  [[nodiscard]] R ModifierContenu(Cardinal ANumero, const String& AContenu) override {
    Appels.push_back("ModifierContenu " + std::to_string(ANumero));
    return RepondreEtAppliquer(Refuses.count(ANumero) ? TypeReponse::Erreur : TypeReponse::Succes, [&] {
      auto e = Table->Get(ANumero);
      e.Contenu = AContenu;
      Table->ModifierArticle(ANumero, e);
    });
  }
  [[nodiscard]] R SupprimerTableau(const TNumeros& ATableau, bool ASuppressionFichierExterne, O) override {
    std::string a = "SupprimerTableau";
    for (const Cardinal n : ATableau) a += " " + std::to_string(n);
    Appels.push_back(a + (ASuppressionFichierExterne ? " fichiers" : ""));
    return RepondreEtAppliquer(TypeReponse::Succes, [&] {
      for (const Cardinal n : ATableau) Table->DetruireArticle(n);
    });
  }
  [[nodiscard]] R CreerSurModele(const mc::TypeCahierDeTexte&, Cardinal&) override { return {}; }
  [[nodiscard]] R Creer(const String&, Cardinal, const mc::TypeDomaineHebdomadaire&, Cardinal&) override { return {}; }
  [[nodiscard]] R Modifier(Cardinal, const mc::TypeCahierDeTexte&) override { return {}; }
  [[nodiscard]] R ModifierTitre(Cardinal, const String&) override { return {}; }
  [[nodiscard]] R ModifierCategorie(Cardinal, Cardinal) override { return {}; }
  [[nodiscard]] R ModifierCours(Cardinal, Cardinal) override { return {}; }
  [[nodiscard]] R ModifierPublication(Cardinal, bool) override { return {}; }
  [[nodiscard]] R ModifierDateVisa(Cardinal, TDateTime) override { return {}; }
  [[nodiscard]] R ModifierDateVisaTableau(const TNumeros&, TDateTime, O) override { return {}; }
  [[nodiscard]] R ModifierPersonnel(Cardinal, Cardinal) override { return {}; }
  [[nodiscard]] R ModifierPersonnelTableau(const TNumeros&, Cardinal, O) override { return {}; }
  [[nodiscard]] R ModifierDomaineSurModificationPremierLundi(Cardinal, core::Integer,
                                                             const mc::TypeDomaineHebdomadaire&) override {
    return {};
  }
  [[nodiscard]] R VerifierTableauSurModificationDerniereDate(const TNumeros&, const mc::TypeDomaineHebdomadaire&,
                                                             O) override {
    return {};
  }
  [[nodiscard]] R Supprimer(Cardinal, bool) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceCahierDeTexte>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

core::TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  core::TypeDomaine d;
  for (const int s : ASemaines) d.Inclure(s);
  return d;
}

class CahierDeTexte : public TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Service = core::CreerRef<TServiceCahiersEssai>(Base->XiCahierDeTexte());
    Proxies.Ajouter<mc::IServiceCahierDeTexte>(static_cast<mc::IServiceCahierDeTexte*>(Service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    FCours = Ligne(Base->XiCours(), [](model::assessment::TypeCours& c) {
      c.Place = 3;
      c.Duree = 2;
    });
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    platform::InstallerHorloge(nullptr);
    TFixtureBase::TearDown();
  }
  template <class F>
  Cardinal Entree(F ARemplir) {
    return Ligne(Base->XiCahierDeTexte(), [&](sl::TypeCahierDeTexte& e) {
      e.NumeroCours = FCours;
      e.Domaine = Semaines({3, 5});
      ARemplir(e);
    });
  }
  Cardinal Entree() {
    return Entree([](sl::TypeCahierDeTexte&) {});
  }
  Cardinal Travail(Cardinal ACahier, TDateTime ADate, const String& ALibelle, G AGenre) {
    return Ligne(Base->XiTravailAFaire(), [&](sl::TypeTravailAFaire& t) {
      t.NumeroCahierDeTexte = ACahier;
      t.Date = ADate;
      t.Libelle = ALibelle;
      t.GenreTAF = AGenre;
    });
  }
  Cardinal Document(const String& ALibelle, N ANature = N::DJ_URL) {
    return Ligne(Base->XiDocumentJoint(), [&](sl::TypeDocumentJoint& d) {
      d.LienExterne.LibellePublie = ALibelle;
      d.LienExterne.NatureDocument = ANature;
      d.NumeroProfesseur = 1;
    });
  }
  Cardinal Lien(Cardinal ADocument, Cardinal ACahier, Cardinal ATravail = 0) {
    return Ligne(Base->XiRelationDocumentJointTAF(), [&](sl::TypeRelationDocumentJointTAF& r) {
      r.NumeroDocumentJoint = ADocument;
      r.NumeroCahierDeTexte = ACahier;
      r.NumeroTravailAFaire = ATravail;
    });
  }
  void Regler(TDateTime AMaintenant) { platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AMaintenant)); }

  core::TRef<TServiceCahiersEssai> Service;
  TProxiesEssai Proxies;
  Cardinal FCours = 0;
};

TEST_F(CahierDeTexte, AnEntryIsPublishedOnceItsCourseInTheFirstWeekIsOverNeverWhenTheCourseIsGone) {
  const Cardinal entree = Entree();
  const model::queries::TRequetesPlaces& places = *Base->RequetesPlaces();
  const TDateTime jour = std::trunc(places.PlaceAnnuelleEnDate(places.PlaceZkTEnPlaceAnnuelle(3, 3)));
  // The course lies in the entry's first week, the third of the year.
  EXPECT_GE(jour, kPremiere + 12);
  EXPECT_LT(jour, kPremiere + 20);
  // It ends where the place after its two places begins.
  Base->ParametresLibelleHeure()->SetStrHeure(model::params::TypePositionPlage::H_Debut, 5, u"10h30");
  const TDateTime fin = platform::EncoderHeure(10, 30, 0);
  Regler(jour + fin - 0.001);
  EXPECT_FALSE(TCahierDeTexte::EstPublie(entree));
  Regler(jour + fin + 0.001);
  EXPECT_TRUE(TCahierDeTexte::EstPublie(entree));
  Regler(jour - 7);
  const Cardinal publiee = Entree([](sl::TypeCahierDeTexte& e) { e.Publie = true; });
  EXPECT_TRUE(TCahierDeTexte::EstPublie(publiee));
  EXPECT_FALSE(TCahierDeTexte::EstPublie(9999));

  Base->XiCours()->DetruireArticle(FCours);
  Regler(jour + 30);
  EXPECT_FALSE(TCahierDeTexte::EstPublie(publiee));
  EXPECT_FALSE(TCahierDeTexte::EstPublie(entree));
  EXPECT_EQ(TCahierDeTexte::StrDate(*Base->XiCahierDeTexte()->Lire(entree)), u"");
}

TEST_F(CahierDeTexte, TheDateIsTheCoursesDayInFrenchLongNames) {
  const Cardinal entree = Entree();
  const model::queries::TRequetesPlaces& places = *Base->RequetesPlaces();
  const TDateTime jour = std::trunc(places.PlaceAnnuelleEnDate(places.PlaceZkTEnPlaceAnnuelle(3, 3)));
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(jour, a, m, j);
  const String texte = TCahierDeTexte::StrDate(*Base->XiCahierDeTexte()->Lire(entree));
  EXPECT_EQ(texte, core::TMethodesCalendrier::StrJourEnFrancais(jour, true) + u" " + platform::U16(std::to_string(j)) +
                       u" " + core::TMethodesCalendrier::StrNumeroMoisEnFrancais(m, true, false) + u" " +
                       platform::U16(std::to_string(a)));
  EXPECT_EQ(texte.find(u' '), texte.find_first_of(u"0123456789") - 1);  // no leading zero nor padding
}

TEST_F(CahierDeTexte, AnEntryCarriesNothingWithOnlyTagsAndSpacesAndNoTitleDocumentOrItem) {
  const struct {
    const char16_t* Contenu;
    const char16_t* Titre;
    bool Categorie, Document, Travail, Attendu;
  } cas[] = {
      {u"<html><body><div>&nbsp;</div></body></html>", u"", false, false, false, true},
      {u"texte sans balise", u"", false, false, false, true},  // all before the first ">" goes
      {u"", u"", false, false, false, true},
      {u"<div>&nbsp;</div>", u"", true, false, false, false},
      {u"<div>Le\u00E7on</div>", u"", false, false, false, false},
      {u"<div>&amp;</div>", u"", false, false, false, false},
      {u"", u"Titre", false, false, false, false},
      {u"", u"", false, true, false, false},
      {u"", u"", false, false, true, false},
  };
  const Cardinal categorie = Ligne(Base->XiCategorieCahierDeTexte(), [](auto& c) { c.Libelle = decltype(c.Libelle)(u"TP"); });
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cardinal e = Entree([&](sl::TypeCahierDeTexte& r) {
      r.Contenu = cas[i].Contenu;
      r.Titre = cas[i].Titre;
      r.NumeroCategorie = cas[i].Categorie ? categorie : 0;
      r.Domaine = Semaines({static_cast<int>(i) + 1});
    });
    if (cas[i].Document) Lien(Document(u"Doc " + platform::U16(std::to_string(i))), e);
    if (cas[i].Travail) Travail(e, kPremiere, u"x", G::G2_AFaire);
    EXPECT_EQ(TCahierDeTexte::NaAucunesDonnees(e), cas[i].Attendu) << "case " << i;
  }
  EXPECT_FALSE(TCahierDeTexte::NaAucunesDonnees(9999));
  // Kept as the entries are read: the category's text raises for an entry without one.
  const Cardinal sans = Entree();
  EXPECT_THROW(TCahierDeTexte::StrCategorie(sans), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(TCahierDeTexte::StrNature(*Base->XiCahierDeTexte()->Lire(sans)), u"");
}

TEST_F(CahierDeTexte, ThePlainTextOfAContentDropsTagsAndDecodesEntities) {
  const struct {
    const char16_t* Contenu;
    const char16_t* Texte;
  } cas[] = {
      {u"<p>a&amp;b&nbsp;c</p>", u"a&b c"},
      {u"avant<b>gras</b> fin", u"gras fin"},
      {u"<p>&#xZZ; reste</p>", u"&#xZZ; reste"},  // undecodable: kept
      {u"pas de balise", u""},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteDeContenuHtml(c.Contenu), c.Texte) << platform::U8(c.Contenu);
}

TEST_F(CahierDeTexte, ItemsComeByDayTheOnesToLearnFirstAndKindZeroLeftOut) {
  const Cardinal e = Entree();
  const TDateTime lundi = kPremiere + 7, mardi = lundi + 1;
  const Cardinal mardiApprendre = Travail(e, mardi, u"Poème", G::G1_AApprendre);
  const Cardinal lundiFaire = Travail(e, lundi + 0.5, u"Exercice", G::G2_AFaire);
  const Cardinal lundiApprendre = Travail(e, lundi, u"Leçon", G::G1_AApprendre);
  Travail(e, lundi, u"Tout", G::G0_Tous);
  EXPECT_THAT(TTravailAFaire::GetListeArticlesTriesParGenreDeCahierDeTexte(e),
              ElementsAre(lundiApprendre, lundiFaire, mardiApprendre));
  EXPECT_EQ(NombreTAFDuCahierDeTexte(e), 4u);
  EXPECT_EQ(NombreTAFAApprendreDuCahierDeTexte(e), 2u);
  EXPECT_EQ(NombreTAFAFaireDuCahierDeTexte(e), 1u);
  // Bounds included, by date.
  EXPECT_THAT(TTravailAFaire::GetListeArticlesSurDates(lundi + 0.5, mardi), ElementsAre(lundiFaire, mardiApprendre));
  EXPECT_THAT(TTravailAFaire::GetListeArticlesSurDates(mardi + 1, mardi + 5), IsEmpty());
  EXPECT_EQ(TTravailAFaire::GetArticleNumero(e, u" le\u00E7on ", lundi), lundiApprendre);  // trimmed
  EXPECT_EQ(TTravailAFaire::GetArticleNumero(e, u"LECON", lundi), lundiApprendre);
  EXPECT_EQ(TTravailAFaire::GetArticleNumero(e, u"Leçon", lundi + 0.1), 0u);
  EXPECT_TRUE(TTravailAFaire::EstPourTousLesEleves(lundiFaire));
  EXPECT_TRUE(TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(9999, lundiFaire));
}

TEST_F(CahierDeTexte, ADocumentUsedByAnotherItemStaysWhenTheFirstItemGoes) {
  const Cardinal e = Entree();
  const Cardinal t1 = Travail(e, kPremiere, u"a", G::G2_AFaire), t2 = Travail(e, kPremiere, u"b", G::G2_AFaire);
  const Cardinal doc = Document(u"Fiche");
  const Cardinal l1 = Lien(doc, e, t1);
  const Cardinal l2 = Lien(doc, e, t2);
  EXPECT_THAT(TRelationDocumentJointTAF::GetDocJointSurSuppressionTravailAFaire(t1), IsEmpty());
  EXPECT_THAT(TRelationDocumentJointTAF::GetRelationSurSuppressionTravailAFaire(t1), ElementsAre(l1));
  Base->XiRelationDocumentJointTAF()->DetruireArticle(l2);
  EXPECT_THAT(TRelationDocumentJointTAF::GetDocJointSurSuppressionTravailAFaire(t1), ElementsAre(doc));
  EXPECT_THAT(TRelationDocumentJointTAF::GetRelationSurSuppressionTravailAFaire(t1), IsEmpty());
  EXPECT_THAT(TRelationDocumentJointTAF::GetDocJointSurSuppressionCahierDeTexte(e), ElementsAre(doc));
  EXPECT_THAT(TRelationDocumentJointTAF::GetListeTravailAFaireDeDocumentJoint(doc), ElementsAre(t1));
}

TEST_F(CahierDeTexte, AnEntrysOwnDocumentsLeaveOutItsItemsAndADocumentTiedTwiceCountsOnce) {
  const Cardinal e = Entree();
  const Cardinal t = Travail(e, kPremiere, u"a", G::G2_AFaire);
  const Cardinal url = Document(u"Site"), fichier = Document(u"Sujet", N::DJ_Fichier);
  const Cardinal propre = Lien(url, e);
  const Cardinal duTravail = Lien(fichier, e, t);
  const Cardinal encore = Lien(url, e, t);
  EXPECT_THAT(TRelationDocumentJointTAF::GetListeArticlesDeCahierDeTexte(e, true), ElementsAre(propre));
  EXPECT_THAT(TRelationDocumentJointTAF::GetListeArticlesDeCahierDeTexte(e, false),
              ElementsAre(propre, encore, duTravail));
  EXPECT_THAT(TRelationDocumentJointTAF::GetListeDocumentJointDeCahierDeTexte(e, false), ElementsAre(url, fichier));
  EXPECT_THAT(TRelationDocumentJointTAF::GetListeDocumentJointDeTravailAFaire(t), ElementsAre(url, fichier));

  auto* cahiers = Base->XiCahierDeTexte();
  const Cardinal autre = Entree();
  cahiers->AccederParNumero(autre);
  EXPECT_EQ(NombreFichiersDuCahierDeTexte(0), 0u);
  EXPECT_EQ(cahiers->NumArticleCourant, autre);  // no cursor moved
  EXPECT_EQ(NombreFichiersDuCahierDeTexte(e), 1u);
  EXPECT_EQ(NombreURLDuCahierDeTexte(e), 1u);
  EXPECT_EQ(cahiers->NumArticleCourant, e);  // positioned on the entry
  EXPECT_EQ(NombreDocumentsJointsPropresDuCahierDeTexteCourant(), 1u);
  std::vector<Cardinal> vus;
  ParcourirDocumentsJointsDuCahierDeTexteCourant([&] {
    vus.push_back(Base->XiDocumentJoint()->NumArticleCourant);
    return false;
  });
  EXPECT_EQ(vus.size(), 3u);
  EXPECT_EQ(Base->XiDocumentJoint()->NumArticleCourant, 0u);  // put back
  EXPECT_EQ(TCahierDeTexte::StrDJs(*cahiers->Lire(e)), u"Site , Sujet");
  EXPECT_EQ(TCahierDeTexte::StrTAFs(*cahiers->Lire(e)), u"a");
}

TEST_F(CahierDeTexte, AnOldBasesContentsAreWrappedOnceThroughTheWrapperAndAFailureKeepsTheOld) {
  const Cardinal a = Entree([](sl::TypeCahierDeTexte& e) { e.Contenu = u"Le\u00E7on 1"; });
  const Cardinal vide = Entree([](sl::TypeCahierDeTexte& e) { e.Domaine = Semaines({7}); });
  const Cardinal refusee = Entree([](sl::TypeCahierDeTexte& e) {
    e.Contenu = u"refus";
    e.Domaine = Semaines({8});
  });
  const Cardinal c = Entree([](sl::TypeCahierDeTexte& e) {
    e.Contenu = u"<b>3</b>";
    e.Domaine = Semaines({9});
  });
  Service->Refuses.insert(refusee);

  CorrigerCahiersDeTexteApresChargement(core::TypeVersion(11, 0, 0, 0));
  CorrigerCahiersDeTexteApresChargement(core::TypeVersion(12, 0, 0, 0));
  EXPECT_THAT(Service->Appels, IsEmpty());

  CorrigerCahiersDeTexteApresChargement(core::TypeVersion(10, 9, 9, 9));
  EXPECT_THAT(Service->Appels, ElementsAre("ModifierContenu " + std::to_string(a),
                                           "ModifierContenu " + std::to_string(refusee),
                                           "ModifierContenu " + std::to_string(c)));
  auto* cahiers = Base->XiCahierDeTexte();
  EXPECT_EQ(cahiers->Lire(a)->Contenu,
            u"<html>\r\n<head></head><body>\r\n<div>Le\u00E7on 1</div>\r\n</body></html>");
  EXPECT_EQ(cahiers->Lire(c)->Contenu, u"<html>\r\n<head></head><body>\r\n<div><b>3</b></div>\r\n</body></html>");
  EXPECT_EQ(cahiers->Lire(refusee)->Contenu, u"refus");
  EXPECT_EQ(cahiers->Lire(vide)->Contenu, u"");
}

TEST_F(CahierDeTexte, EntriesWithoutCourseGoWithTheirFilesAndAnEmptyDeletionCallsNothing) {
  EXPECT_TRUE(SupprimerCahiersDeTexte({}, true));
  EXPECT_THAT(Service->Appels, IsEmpty());
  const Cardinal avec = Entree();
  const Cardinal sans1 = Entree([](sl::TypeCahierDeTexte& e) { e.NumeroCours = 0; });
  const Cardinal sans2 = Entree([](sl::TypeCahierDeTexte& e) { e.NumeroCours = 0; });
  SupprimerCahiersDeTexteSansCours();
  EXPECT_THAT(Service->Appels,
              ElementsAre("SupprimerTableau " + std::to_string(sans1) + " " + std::to_string(sans2) + " fichiers"));
  EXPECT_TRUE(Base->XiCahierDeTexte()->Lire(avec));
  EXPECT_FALSE(Base->XiCahierDeTexte()->Lire(sans1));
  // Not converting: the correction leaves them.
  Service->Appels.clear();
  Entree([](sl::TypeCahierDeTexte& e) { e.NumeroCours = 0; });
  CorrigerCahiersDeTexteApresChargement(core::TypeVersion(12));
  EXPECT_THAT(Service->Appels, IsEmpty());
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(ModifierContenuCahierDeTexte(avec, u"x"));
}

}  // namespace
}  // namespace business::people::essai::vlq_cahier_de_texte_test
