// Follow-ups of absences and latenesses: letters and SMS counted per
// element, lookups and walks, the copy on a merge, the conversion's
// clean-up, and the wrappers of the follow-up, lateness and national-format
// services.
#include "business/people/VlqSuiviAbsenceRetard.h"

#include <gmock/gmock.h>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/EssaiLangue_test.h"
#include "business/people/ServiceVlq_AbsenceFormatGEP.h"
#include "business/people/ServiceVlq_Retard.h"
#include "business/people/ServiceVlq_SuiviAbsenceRetard.h"
#include "business/people/VlqMedia.h"
#include "core/Traduction.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ChargementBase.h"

namespace business::people::essai::vlq_suivi_absence_retard_test {
namespace {

using ::testing::ElementsAre;
using business::assessment::essai::kReponses;
namespace mc = model::contracts;
namespace sl = model::schoollife;
using G = TypeGenreSuivi;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Creates and deletes follow-ups as the database server would when its
// answer is a success; notes the other calls.
class TServiceSuivisEssai : public core::TObjetInterfacable, public virtual mc::IServiceSuiviAbsenceRetard {
 public:
  explicit TServiceSuivisEssai(sl::TXiSuiviAbsenceRetard* ATable) : core::TObjetInterfacable(true), Table(ATable) {}
  core::TRef<core::IResultat> Creer(const mc::TypeSuiviAbsenceRetard& ASuivi, Cardinal& ACree) override {
    Appels.push_back("Creer");
    return RepondreEtAppliquer(Reponse, [&] {
      sl::TypeSuiviAbsenceRetard s = reinterpret_cast<const sl::TypeSuiviAbsenceRetard&>(ASuivi);
      s.Ident = Table->GetIdentValide();
      ACree = Table->CreerArticle(s);
    });
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    Appels.push_back("Supprimer " + std::to_string(ANumero));
    return RepondreEtAppliquer(Reponse, [&] { Table->DetruireArticle(ANumero); });
  }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                               objectdb::TypeOptionOperationTableau) override {
    Appels.push_back("SupprimerTableau " + std::to_string(ATableau.size()));
    return RepondreEtAppliquer(Reponse, [] {});
  }
  core::TRef<core::IResultat> Modifier(Cardinal, const mc::TypeSuiviAbsenceRetard&) override { return {}; }
  core::TRef<core::IResultat> ModifierMedia(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierPersonnelSuivi(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierDate(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierInterlocuteur(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> ModifierMediaDeReponse(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierPersonnelSuiviDeReponse(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierDateReponse(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierInterlocuteurReponse(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> ModifierCommentaire(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> ModifierDeploiement(Cardinal, bool) override { return {}; }
  core::TRef<core::IResultat> ModifierPublicationWeb(Cardinal, bool) override { return {}; }
  core::TRef<core::IResultat> ModifierLettreType(Cardinal, Cardinal) override { return {}; }

  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceSuiviAbsenceRetard>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

  sl::TXiSuiviAbsenceRetard* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;
};

// Notes the calls of the lateness and national-format services and answers
// as told; the creations make a row so that the wrappers can position on it.
class TServiceRetardsEssai : public core::TObjetInterfacable,
                             public virtual mc::IServiceRetard,
                             public virtual mc::IServiceAbsenceFormatGEP {
 public:
  explicit TServiceRetardsEssai(TBaseXiVlq& ABase) : core::TObjetInterfacable(true), Base(ABase) {}
  core::TRef<core::IResultat> Noter(std::string AAppel, const std::function<void()>& AChangement = [] {}) {
    Appels.push_back(std::move(AAppel));
    return RepondreEtAppliquer(Reponse, AChangement);
  }
  // Lateness.
  core::TRef<core::IResultat> Creer(Cardinal AEleve, Cardinal APlace, Cardinal, Cardinal ADuree, const String& ARNE,
                                    Cardinal, Cardinal& ACree) override {
    return Noter("Creer " + std::string(ARNE.begin(), ARNE.end()), [&] {
      ACree = Ligne(Base.XiRetard(), [&](sl::TypeRetard& r) {
        r.NumeroEleve = AEleve;
        r.Place = APlace;
        r.Duree = ADuree;
      });
    });
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Noter("Supprimer " + std::to_string(ANumero)); }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                               objectdb::TypeOptionOperationTableau AOption) override {
    return Noter("SupprimerTableau " + std::to_string(ATableau.size()) + " " +
                 std::to_string(AOption == objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur));
  }
  core::TRef<core::IResultat> ConvertirSuivantJoursOuvresEtFeries() override { return Noter("Convertir"); }
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeRetard&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Modifier(Cardinal, const mc::TypeRetard&) override { return {}; }
  core::TRef<core::IResultat> ModifierPlace(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierDuree(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierReglement(Cardinal, bool) override { return {}; }
  core::TRef<core::IResultat> ModifierReglementTableau(const core::TCardinalDynArray&, bool,
                                                       objectdb::TypeOptionOperationTableau) override { return {}; }
  core::TRef<core::IResultat> ModifierMotifTableau(const core::TCardinalDynArray&, Cardinal,
                                                   objectdb::TypeOptionOperationTableau) override { return {}; }
  core::TRef<core::IResultat> ModifierMotifRetard(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierLettreType(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierLettreTypeTableau(const core::TCardinalDynArray&, Cardinal,
                                                        objectdb::TypeOptionOperationTableau) override { return {}; }
  core::TRef<core::IResultat> ModifierLettreTypeEntreprise(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierLettreTypeEntrepriseTableau(const core::TCardinalDynArray&, Cardinal,
                                                                  objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  core::TRef<core::IResultat> ModifierSMSType(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierSMSTypeTableau(const core::TCardinalDynArray&, Cardinal,
                                                     objectdb::TypeOptionOperationTableau) override { return {}; }
  core::TRef<core::IResultat> ModifierSelectionSMS(Cardinal, bool) override { return {}; }
  core::TRef<core::IResultat> ModifierSelectionSMSTableau(const core::TCardinalDynArray&, bool,
                                                          objectdb::TypeOptionOperationTableau) override { return {}; }
  core::TRef<core::IResultat> ModifierDateEcheance(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierDateEcheanceTableau(const core::TCardinalDynArray&, TDateTime,
                                                          objectdb::TypeOptionOperationTableau) override { return {}; }
  core::TRef<core::IResultat> ModifierSelection(Cardinal, bool) override { return {}; }
  core::TRef<core::IResultat> ModifierSelectionTableau(const core::TCardinalDynArray&, bool,
                                                       objectdb::TypeOptionOperationTableau) override { return {}; }
  core::TRef<core::IResultat> ModifierPourPublipostage(Cardinal, Cardinal, TDateTime, bool) override { return {}; }
  // National format.
  core::TRef<core::IResultat> CreerAbsence(Cardinal AEleve, Cardinal, TDateTime, TDateTime, double ADj,
                                           Cardinal& ACree) override {
    return Noter("CreerAbsence " + std::to_string(static_cast<int>(ADj * 10)), [&] {
      ACree = Ligne(Base.XiAbsenceFormatGEP(), [&](sl::TypeAbsenceFormatGEP& a) { a.NumeroEleve = AEleve; });
    });
  }
  core::TRef<core::IResultat> CreerRetard(Cardinal AEleve, Cardinal, TDateTime, TDateTime, Cardinal ANombre,
                                          Cardinal& ACree) override {
    return Noter("CreerRetard " + std::to_string(ANombre), [&] {
      ACree = Ligne(Base.XiAbsenceFormatGEP(), [&](sl::TypeAbsenceFormatGEP& a) { a.NumeroEleve = AEleve; });
    });
  }
  core::TRef<core::IResultat> Modifier(Cardinal, const mc::TypeAbsenceFormatGEP&) override { return {}; }
  core::TRef<core::IResultat> ModifierMotifAbsence(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> ModifierDebut(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierFin(Cardinal, TDateTime) override { return {}; }
  core::TRef<core::IResultat> ModifierDJ(Cardinal, double) override { return {}; }
  core::TRef<core::IResultat> ModifierNbrRetardFormatGEP(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> SupprimerToutesLes(objectdb::TypeOptionOperationTableau) override { return {}; }

  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRetard>(this, AIID, AObjet) || Offrir<mc::IServiceAbsenceFormatGEP>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

  TBaseXiVlq& Base;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;
};
#pragma GCC diagnostic pop

class Suivis : public TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Service = core::CreerRef<TServiceSuivisEssai>(Base->XiSuiviAbsenceRetard());
    Retards = core::CreerRef<TServiceRetardsEssai>(*Base);
    Proxies.Ajouter<mc::IServiceSuiviAbsenceRetard>(static_cast<mc::IServiceSuiviAbsenceRetard*>(Service.Get()));
    Proxies.Ajouter<mc::IServiceRetard>(static_cast<mc::IServiceRetard*>(Retards.Get()));
    Proxies.Ajouter<mc::IServiceAbsenceFormatGEP>(static_cast<mc::IServiceAbsenceFormatGEP*>(Retards.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    Eleve1 = Eleve(u"DURAND");
    Absence1 = Absence(10);
    Absence2 = Absence(40);
    MediaSMS = Media(u"SMS");
    MediaCourrier = Media(u"Courrier");
    Lettre = LettreType(u"Convocation", 1);
    LettreEtablissement = LettreType(u"Copie", 5);
    SMSType = Ligne(Base->XiSMSType(), [](model::shared::TypeSMSType& s) { s.Libelle = u"Absence"; });
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    business::assessment::ModifierBaseVlq().NetBase = nullptr;
    TFixtureBase::TearDown();
  }
  Cardinal Absence(Cardinal APlace) {
    return Ligne(Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& a) {
      a.NumeroEleve = Eleve1;
      a.PlaceDebut = APlace;
      a.PlaceFin = APlace + 3;
    });
  }
  Cardinal Media(const String& ALibelle) {
    return Ligne(Base->XiMedia(), [&](sl::TypeMedia& m) {
      m.Libelle = ALibelle;
      m.Envoi = true;
    });
  }
  Cardinal LettreType(const String& ALibelle, core::Integer AGenreDestinataire) {
    return Ligne(Base->XiLettreType(), [&](model::shared::TypeLettreType& l) {
      l.Libelle = ALibelle;
      l._GenreDestinataire = AGenreDestinataire;
    });
  }
  template <class F>
  Cardinal Suivi(G AGenre, Cardinal AElement, F ARemplir) {
    return Ligne(Base->XiSuiviAbsenceRetard(), [&](S& s) {
      s.GenreSuivi = AGenre;
      s.NumeroElement = AElement;
      ARemplir(s);
    });
  }
  Cardinal Suivi(G AGenre, Cardinal AElement) {
    return Suivi(AGenre, AElement, [](S&) {});
  }
  using S = sl::TypeSuiviAbsenceRetard;

  core::TRef<TServiceSuivisEssai> Service;
  core::TRef<TServiceRetardsEssai> Retards;
  TProxiesEssai Proxies;
  TModuleLangue Langue{kTextesMedias};
  Cardinal Eleve1 = 0, Absence1 = 0, Absence2 = 0, MediaSMS = 0, MediaCourrier = 0, Lettre = 0,
           LettreEtablissement = 0, SMSType = 0;
};

TEST_F(Suivis, LettersCountEachFollowUpAndTheEstablishmentsOnlyWhenAsked) {
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.NumeroLettreType = Lettre; });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) {
    s.NumeroLettreType = Lettre;
    s.Commentaire = u"relance";
  });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.NumeroLettreType = LettreEtablissement; });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.Envoi.NumeroMedia = MediaCourrier; });  // no template
  Suivi(G::SuiviAbsence, Absence2, [&](S& s) { s.NumeroLettreType = Lettre; });
  Base->XiAbsenceEleve()->AccederParNumero(Absence2);
  EXPECT_EQ(NombreLettresEnvoyees(G::SuiviAbsence, Absence1, false), 3u);
  EXPECT_EQ(NombreLettresEnvoyees(G::SuiviAbsence, Absence1, true), 2u);
  EXPECT_EQ(NombreLettresEnvoyees(G::SuiviRetard, Absence1, false), 0u);
  EXPECT_EQ(Base->XiAbsenceEleve()->NumArticleCourant, Absence2);
}

TEST_F(Suivis, AnAdministrativeGenreCountsNothing) {
  Suivi(G::SuiviAdministratif, 7, [&](S& s) {
    s.NumeroLettreType = Lettre;
    s.NumeroSMSType = SMSType;
    s.Envoi.NumeroMedia = MediaSMS;
  });
  EXPECT_EQ(NumerosSuivisDuGenre(G::SuiviAdministratif).size(), 1u);
  EXPECT_EQ(NombreLettresEnvoyees(G::SuiviAdministratif, 7, false), 0u);
  EXPECT_EQ(NombreSMSEnvoyes(G::SuiviAdministratif, 7), 0u);
}

TEST_F(Suivis, AnSMSCountsOnlyWithATemplateAndSentByTheSMSMedium) {
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) {
    s.NumeroSMSType = SMSType;
    s.Envoi.NumeroMedia = MediaSMS;
  });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) {
    s.NumeroSMSType = SMSType;
    s.Envoi.NumeroMedia = MediaCourrier;
  });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.Envoi.NumeroMedia = MediaSMS; });
  EXPECT_EQ(NombreSMSEnvoyes(G::SuiviAbsence, Absence1), 1u);
  EXPECT_EQ(NombreSMSEnvoyes(G::SuiviAbsence, Absence2), 0u);
}

TEST_F(Suivis, MergingCopiesOnlyTheFollowUpsCarryingAMediumOrATemplate) {
  const Cardinal vide = Suivi(G::SuiviAbsence, Absence1, [](S& s) { s.Commentaire = u"note"; });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.Envoi.NumeroMedia = MediaCourrier; });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.Reponse.NumeroMedia = MediaCourrier; });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.NumeroLettreType = Lettre; });
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.NumeroSMSType = SMSType; });
  Base->XiSuiviAbsenceRetard()->AccederParNumero(vide);
  Base->XiAbsenceEleve()->AccederParNumero(Absence1);
  CopierSuivisAbsence(Absence1, Absence2);
  EXPECT_EQ(Service->Appels.size(), 4u);
  const auto copies = TSuiviAbsenceRetard::GetListeSuivisAbsenceRetard(Absence2);
  ASSERT_EQ(copies.size(), 4u);
  for (Cardinal n : copies) EXPECT_NE(Base->XiSuiviAbsenceRetard()->Get(n).Commentaire, u"note");
  EXPECT_EQ(TSuiviAbsenceRetard::GetListeSuivisAbsenceRetard(Absence1).size(), 5u);
  EXPECT_EQ(Base->XiSuiviAbsenceRetard()->NumArticleCourant, vide);
  EXPECT_EQ(Base->XiAbsenceEleve()->NumArticleCourant, Absence1);
}

TEST_F(Suivis, LookupsListsAndWalksGoByGenreAndElement) {
  const Cardinal envoye = Suivi(G::SuiviAbsence, Absence1, [&](S& s) { s.Envoi.NumeroMedia = MediaCourrier; });
  EXPECT_FALSE(TSuiviAbsenceRetard::Existe(G::SuiviAbsence, Absence1));  // only one with a sending medium
  const Cardinal sans = Suivi(G::SuiviAbsence, Absence1, [](S& s) { s.Commentaire = u"appel"; });
  EXPECT_TRUE(TSuiviAbsenceRetard::Existe(G::SuiviAbsence, Absence1));
  EXPECT_FALSE(TSuiviAbsenceRetard::Existe(G::SuiviAbsence, Absence2));
  const Cardinal repas = Suivi(G::SuiviAbsenceRepas, Absence1);
  EXPECT_FALSE(TSuiviAbsenceRetard::Existe(G::SuiviAbsenceInternat, Absence1));

  S cle = Base->XiSuiviAbsenceRetard()->Get(sans);
  EXPECT_EQ(TSuiviAbsenceRetard::GetArticleNumero(cle), sans);
  cle.Commentaire = u"APPEL";  // the index ignores case
  EXPECT_EQ(TSuiviAbsenceRetard::GetArticleNumero(0, cle), sans);
  cle.Commentaire = u"autre";
  EXPECT_EQ(TSuiviAbsenceRetard::GetArticleNumero(cle), 0u);
  EXPECT_EQ(TSuiviAbsenceRetard::GetListeSuivisAbsenceRetard(Absence1), (TCardinalDynArray{sans, envoye}));
  EXPECT_EQ(TSuiviAbsenceRetard::GetListeSuivisDAbsenceRepas(Absence1), (TCardinalDynArray{repas}));
  EXPECT_TRUE(TSuiviAbsenceRetard::GetListeSuivisDAbsenceInternat(Absence1).empty());
  EXPECT_FALSE(TSuiviAbsenceRetard::SuppressionArticleImpossible(sans));

  auto* t = Base->XiSuiviAbsenceRetard();
  Base->XiAbsenceEleve()->AccederParNumero(Absence1);
  std::vector<Cardinal> vus;
  EXPECT_FALSE(ParcourirSuivisAbsenceCourante([&] {
    vus.push_back(t->NumArticleCourant);
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<Cardinal>{sans, envoye}));
  EXPECT_FALSE(AbsenceCouranteASuiviAvecReponse());
  Suivi(G::SuiviAbsence, Absence1, [&](S& s) {
    s.NumeroLettreType = Lettre;
    s.Reponse.Interlocuteur = u"la mère";
  });
  EXPECT_TRUE(AbsenceCouranteASuiviAvecReponse());
  Base->XiAbsenceEleve()->AccederParNumero(Absence2);
  EXPECT_FALSE(AbsenceCouranteASuiviAvecReponse());
  // A table on no row walks nothing, not the follow-ups of element 0.
  Suivi(G::SuiviRetard, 0);
  Base->XiRetard()->AccederParNumero(0);
  EXPECT_FALSE(ParcourirSuivisRetardCourant([] { return true; }));
}

TEST_F(Suivis, TheConversionDeletesTheFollowUpsWithoutElementOnly) {
  const Cardinal orphelin = Suivi(G::SuiviAdministratif, 0);
  Suivi(G::SuiviAdministratif, 3);
  objectdb::jouet::TBaseJouet net;
  business::assessment::ModifierBaseVlq().NetBase = &net;
  EXPECT_TRUE(EtapeConversionSuivis());
  EXPECT_TRUE(Service->Appels.empty());
  auto conversion = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir();
  const objectdb::TNetBase::TChargementEnCours enCours(net, conversion);
  EXPECT_TRUE(EtapeConversionSuivis());
  EXPECT_THAT(Service->Appels, ElementsAre("Supprimer " + std::to_string(orphelin)));
  EXPECT_EQ(Base->XiSuiviAbsenceRetard()->NombreArticles(), 1u);
}

TEST_F(Suivis, TheWrappersAnswerTheServicesVerdictAndPositionOnCreation) {
  for (const auto& r : kReponses) {
    Service->Reponse = r.Reponse;
    Retards->Reponse = r.Reponse;
    S s;
    s.GenreSuivi = G::SuiviAbsence;
    s.NumeroElement = Absence1;
    s.Commentaire = u"essai " + String(1, static_cast<char16_t>(u'A' + static_cast<int>(r.Reponse)));
    EXPECT_EQ(CreerSuiviAbsenceRetard(s), r.Attendu);
    if (r.Attendu) {
      EXPECT_EQ(Base->XiSuiviAbsenceRetard()->ArticleCourant.Commentaire, s.Commentaire);
    }
    EXPECT_EQ(SupprimerTableauSuiviAbsenceRetard({1, 2}), r.Attendu);
    EXPECT_EQ(ConvertirRetardsSuivantJoursOuvres(), r.Attendu);
    EXPECT_EQ(SupprimerTableauRetard({4}), r.Attendu);
    EXPECT_EQ(SupprimerAbsenceFormatGEP(3), r.Attendu);
  }
  EXPECT_TRUE(SupprimerTableauRetard({}));
  Service->Reponse = Retards->Reponse = TypeReponse::Succes;
  Retards->Appels.clear();
  ASSERT_TRUE(CreerRetard(Eleve1, 12, 0, 5, core::TypeChaineCourte8(u"0750001A"), 0));
  EXPECT_EQ(Base->XiRetard()->ArticleCourant.Place, 12u);
  EXPECT_TRUE(SupprimerRetardCourant());
  ASSERT_TRUE(CreerRetardFormatGEP(Eleve1, 0, 1, 2, 3));
  ASSERT_TRUE(CreerAbsenceFormatGEP(Eleve1, 0, 1, 2, 1.5));
  EXPECT_TRUE(SupprimerAbsenceFormatGEPCourante());
  const Cardinal courant = Base->XiSuiviAbsenceRetard()->NumArticleCourant;
  EXPECT_TRUE(SupprimerSuiviAbsenceRetardCourant());
  EXPECT_FALSE(Base->XiSuiviAbsenceRetard()->Existe(courant));
  EXPECT_THAT(Retards->Appels,
              ElementsAre("Creer 0750001A", "Supprimer " + std::to_string(Base->XiRetard()->NumArticleCourant),
                          "CreerRetard 3", "CreerAbsence 15",
                          "Supprimer " + std::to_string(Base->XiAbsenceFormatGEP()->NumArticleCourant)));
  EXPECT_EQ(Retards->Appels.size(), 5u);
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(SupprimerRetard(1));
  EXPECT_FALSE(SupprimerSuiviAbsenceRetard(1));
}

}  // namespace
}  // namespace business::people::essai::vlq_suivi_absence_retard_test
