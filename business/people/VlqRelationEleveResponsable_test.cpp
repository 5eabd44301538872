#include "business/people/VlqRelationEleveResponsable.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqResponsable.h"
#include "core/ObjetInterfacable.h"

namespace business::people::vlq_relation_eleve_responsable_test {
namespace {

using business::assessment::essai::TypeReponse;
using essai::kDerniere;
using essai::kPremiere;
using essai::LienResponsable;
using essai::Ligne;
using model::shared::TypeCoordonnees;
using S = TypeStatutRespPublipostage;
using X = TypeExtractionResp;
using TRel = TypeRelationEleveResponsable;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Counts the calls and answers as told; only the deletion of an array matters here.
class TServiceLiensEssai : public core::TObjetInterfacable,
                           public virtual model::contracts::IServiceRelationEleveResponsable {
 public:
  TServiceLiensEssai() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  int Appels = 0;
  core::TCardinalDynArray Supprimes;
  objectdb::TypeOptionOperationTableau Option{};

  core::TRef<core::IResultat> Repondre() {
    ++Appels;
    return business::assessment::essai::Repondre(Reponse);
  }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                               objectdb::TypeOptionOperationTableau AOption) override {
    Supprimes = ATableau;
    Option = AOption;
    return Repondre();
  }
  using TR = model::contracts::TypeRelationEleveResponsable;
  using TT = core::TCardinalDynArray;
  using O = objectdb::TypeOptionOperationTableau;
  core::TRef<core::IResultat> CreerSurModele(const TR&, Cardinal&) override { return Repondre(); }
  core::TRef<core::IResultat> Creer(Cardinal, Cardinal, Cardinal, Cardinal&) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierSurModele(Cardinal, const TR&) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierDestinataireBulletin(Cardinal, bool) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierDestinataireBulletinTableau(const TT&, bool, O) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierDestinataireInfosEleve(Cardinal, bool) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierDestinataireInfosEleveTableau(const TT&, bool, O) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierDestinataireInfosProfesseur(Cardinal, bool) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierDestinataireInfosProfesseurTableau(const TT&, bool, O) override {
    return Repondre();
  }
  core::TRef<core::IResultat> ModifierLienParente(Cardinal, Cardinal) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierLienParenteTableau(const TT&, Cardinal, O) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierResponsableLegal(Cardinal, Cardinal) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierResponsableLegalTableau(const TT&, Cardinal, O) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierNumeroEREGEP(Cardinal, Cardinal) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierNumeroEREGEPTableau(const TT&, Cardinal, O) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAccesEspaceParents(Cardinal, bool) override { return Repondre(); }
  core::TRef<core::IResultat> ModifierAccesEspaceParentsTableau(const TT&, bool, O) override { return Repondre(); }
  core::TRef<core::IResultat> ReinitialiserDestinatairesBulletinEtInfosEleve() override { return Repondre(); }
  core::TRef<core::IResultat> ReinitialiserAccesEspaceParents() override { return Repondre(); }
  core::TRef<core::IResultat> Supprimer(Cardinal) override { return Repondre(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceRelationEleveResponsable>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

class Liens : public essai::TFixtureBase {
 protected:
  Cardinal Resp(const String& ANom, Cardinal ACoordonnees = 0) {
    return essai::Responsable(*Base, ANom, u"x", 0, ACoordonnees);
  }
  template <class F>
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ALegal, F ARemplir) {
    return LienResponsable(*Base, AEleve, AResponsable, ALegal, ARemplir);
  }
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ALegal = 1) {
    return LienResponsable(*Base, AEleve, AResponsable, ALegal);
  }
  Cardinal EleveDeClasse(Cardinal AClasse, const String& ANom) {
    const Cardinal e = Eleve(ANom);
    Appartenance(AClasse, e, kPremiere, kDerniere);
    return e;
  }
  Cardinal Contact(bool ACourrier, bool AEMail, const String& AMobile = u"", bool ASMS = false) {
    return essai::Coordonnees(*Base, [&](TypeCoordonnees& c) {
      c.CourrierPapierAutorise = ACourrier;
      c.EMailAutorise = AEMail;
      c.TelephonePortable.Numero = AMobile;
      c.SMSAutorise = ASMS;
    });
  }
};

TEST_F(Liens, AStudentsGuardiansComeByNumberAndByLegalRank) {
  const Cardinal e = Eleve(u"E");
  Cardinal p[6] = {};
  for (int i = 1; i <= 5; ++i) p[i] = Resp(u"R" + String(1, static_cast<char16_t>(u'0' + i)));
  ASSERT_EQ(p[5], 5u);
  Lien(e, p[5], 2);
  Lien(e, p[3], 1);
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDEleve(e), (TListeCardinal{3, 5}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDEleveOrderByRespLegal(e), (TListeCardinal{3, 5}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetNoResponsableLegalDEleve(e), 3u);
  Lien(e, p[1], 0);
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDEleveOrderByRespLegal(e), (TListeCardinal{3, 5, 1}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetNumeroResponsableLegal(e, 2), 5u);
  EXPECT_EQ(TListeRelationEleveResponsable::GetNombreResponsablesDEleve(e), 3u);
  EXPECT_EQ(TListeRelationEleveResponsable::GetNoResponsableLegalDEleve(Eleve(u"Seul")), 0u);
  EXPECT_TRUE(TGestionRelationEleveResponsable::LEleveAAuMoinsUnResponsable(e));
}

TEST_F(Liens, AGuardianOfTwoStudentsOfAClassIsListedOnceAtTheFirstsPlace) {
  const Cardinal c = Classe(u"6A"), autre = Classe(u"6B");
  const Cardinal a = EleveDeClasse(c, u"A"), b = EleveDeClasse(c, u"B"), z = EleveDeClasse(autre, u"Z");
  const Cardinal pa = Resp(u"Alpha"), commun = Resp(u"Beta"), pb = Resp(u"Gamma"), pz = Resp(u"Delta");
  Lien(a, pa, 2);
  Lien(a, commun, 1);
  Lien(b, commun, 1);
  Lien(b, pb, 1);
  Lien(z, pz, 1);
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDeCLasse(c), (TListeCardinal{pa, commun, pb}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDeCLasse(c, true), (TListeCardinal{commun, pb}));
  // Class 0: every guardian in name order.
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDeCLasse(0), (TListeCardinal{pa, commun, pz, pb}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesDeCLasse(0, true), (TListeCardinal{commun, pz, pb}));
  TGestionExtractionResponsable::ModifierExtractionDeResponsable(commun, true);
  TGestionExtractionResponsable::ModifierExtractionDeResponsable(pz, true);
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(c), (TListeCardinal{commun}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(0), (TListeCardinal{commun, pz}));
  EXPECT_EQ(TResponsable::GetArticleNumeroPourParseur(c, false, u"A"), commun);
}

TEST_F(Liens, TheParentsSpaceShowsOnlyTheChildrenWhoseLinkGrantsIt) {
  const Cardinal p = Resp(u"P");
  const Cardinal vu = Eleve(u"Vu"), cache = Eleve(u"Cache");
  Lien(vu, p, 1, [](TRel& r) { r.AccesEspaceParents = true; });
  Lien(cache, p, 1);
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(p), (TListeCardinal{vu}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeElevesDeResponsable(p, false), (TListeCardinal{vu, cache}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetNombreDElevesDeResponsable(p), 2u);
  EXPECT_TRUE(TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(999).empty());
  const std::pair<Cardinal, bool> defauts[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  for (const auto& [valeur, attendu] : defauts)
    EXPECT_EQ(TGestionRelationEleveResponsable::InitialiseAccesALEspaceParents(valeur), attendu) << valeur;
}

TEST_F(Liens, MailMergeRecipientsFollowTheChannelsAsked) {
  const Cardinal e = Eleve(u"E");
  const Cardinal papier = Resp(u"Papier", Contact(true, false));
  const Cardinal courriel = Resp(u"Courriel", Contact(false, true));
  const Cardinal aucun = Resp(u"Aucun", Contact(false, false));
  const Cardinal nonDestinataire = Resp(u"Non", Contact(true, true));
  for (Cardinal p : {papier, courriel, aucun}) Lien(e, p, 1, [](TRel& r) { r.DestinataireInfosEleve = true; });
  Lien(e, nonDestinataire, 0);
  struct Cas {
    TypeEnsStatutRespPublipostage Canaux;
    TListeCardinal Attendu;
  } cas[] = {
      {{S::SRP_EMail}, {courriel}},
      {{S::SRP_Courrier}, {papier}},
      {{S::SRP_EMail, S::SRP_Courrier}, {papier, courriel}},
      {{S::SRP_NImporte}, {papier, courriel, aucun}},
      {{}, {}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TPublipostageRelationEleveResponsable::GetListeResponsablesDestinataireInfosEleveDEleve(e, c.Canaux),
              c.Attendu);
    EXPECT_EQ(TPublipostageRelationEleveResponsable::NombreResponsablesDestinataireInfosEleveDEleve(e, c.Canaux),
              c.Attendu.size());
  }
  EXPECT_TRUE(
      TPublipostageRelationEleveResponsable::GetListeResponsablesDestinataireBulletinDEleve(e, {S::SRP_NImporte})
          .empty());
}

TEST_F(Liens, ClassExtractionByKindSetsTheFlagsBeforeTheSpaceFilter) {
  const Cardinal c = Classe(u"6A"), autre = Classe(u"6B");
  const Cardinal a = EleveDeClasse(c, u"A"), z = EleveDeClasse(autre, u"Z");
  const Cardinal p1 = Resp(u"Un"), p2 = Resp(u"Deux"), ailleurs = Resp(u"Ailleurs"), contact = Resp(u"Contact");
  Lien(a, p1, 1, [](TRel& r) { r.AccesEspaceParents = true; });
  Lien(a, p2, 2);
  Lien(a, ailleurs, 1);
  Lien(z, ailleurs, 1, [](TRel& r) { r.AccesEspaceParents = true; });  // the space through another class
  Lien(a, contact, 0);
  TGestionExtractionResponsable::ModifierExtractionDeResponsable(contact, true);  // an earlier flag
  struct Cas {
    X Type;
    bool QueAccesNet;
    TListeCardinal Attendu;
    TListeCardinal Extraits;  // name order
  } cas[] = {
      {X::ER_Tous, false, {p1, p2, ailleurs, contact}, {ailleurs, contact, p2, p1}},
      {X::ER_Legaux, false, {p1, ailleurs, p2}, {ailleurs, p2, p1}},
      {X::ER_Legaux, true, {p1}, {ailleurs, p2, p1}},
      {X::ER_2emeLegal, false, {p2}, {p2}},
      {X::ER_Autres, false, {contact}, {contact}},
      {X::ER_EspaceParents, false, {p1}, {p1}},
  };
  for (const auto& x : cas) {
    EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(c, x.Type, x.QueAccesNet, true),
              x.Attendu)
        << static_cast<int>(x.Type) << " " << x.QueAccesNet;
    EXPECT_EQ(TListeResponsable::GetListeArticleExtraitEtNomsASC(), x.Extraits) << static_cast<int>(x.Type);
  }
  // Without the extraction, only the flagged candidates; class 0 looks at every link.
  TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes(TListeCardinal{ailleurs, p2}, true);
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(c, X::ER_Tous, false, false),
            (TListeCardinal{p2, ailleurs}));
  EXPECT_EQ(TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(0, X::ER_Tous, true, false),
            (TListeCardinal{ailleurs}));
  EXPECT_EQ(TListeResponsable::GetListeArticleExtraitEtNomsASC(), (TListeCardinal{ailleurs, p2}));
}

TEST_F(Liens, SMSListWithoutDuplicatesKeepsTheLowerGuardianOfANumber) {
  const Cardinal e = Eleve(u"E");
  const Cardinal p1 = Resp(u"Un", Contact(true, false, u"0612345678", true));
  const Cardinal p2 = Resp(u"Deux", Contact(true, false, u" 0612345678", true));
  const Cardinal p3 = Resp(u"Trois", Contact(true, false, u"0712345678", false));
  Lien(e, p2, 2);
  Lien(e, p1, 1);
  Lien(e, p3, 0);
  EXPECT_EQ(TPublipostageRelationEleveResponsable::GetListeResponsablesDestinataireSMSDEleve(e),
            (TListeCardinal{p1, p2}));
  EXPECT_EQ(TPublipostageRelationEleveResponsable::GetListeResponsablesDestinataireSMSSansDoublonDEleve(e),
            (TListeCardinal{p1}));
  EXPECT_EQ(TPublipostageRelationEleveResponsable::NombreResponsablesDestinataireSMSSansDoublonDEleve(e), 1u);
  EXPECT_FALSE(TPublipostageRelationEleveResponsable::LEleveNumeroNaPasDeResponsableAvecSMS(e));
  EXPECT_TRUE(TPublipostageRelationEleveResponsable::AuMoinsUnResponsableDeLEleveAUnSMSCorrect(e));
  // Over an array of students, a guardian of two students counts twice.
  const Cardinal f = Eleve(u"F");
  Lien(f, p3, 1);
  Lien(f, p2, 1);
  EXPECT_EQ(TPublipostageRelationEleveResponsable::NombreResponsablesDuTableauDELeveSansNumeroSMS(TCardinalDynArray{e, f}), 2u);
  EXPECT_EQ(TPublipostageRelationEleveResponsable::NombreResponsablesDuTableauDELeveAvecNumeroSMSIncorrect(TCardinalDynArray{e, f}),
            2u)
      << "the blank before the number makes it 11 characters";
}

TEST_F(Liens, ArchivedStudentsGuardiansEnterTheExportOnlyThroughACurrentStudent) {
  const Cardinal courant = Eleve(u"Courant");
  const Cardinal archive = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& x) {
    x.Nom = u"Archive";
    x.Historique = true;
  });
  const Cardinal seulArchive = Resp(u"A"), partage = Resp(u"B"), legal1 = Resp(u"C"), contact = Resp(u"D");
  Lien(archive, seulArchive, 1);
  Lien(archive, partage, 2);
  Lien(courant, partage, 2);
  Lien(courant, legal1, 1);
  Lien(courant, contact, 0);
  for (bool sansClasse : {false, true}) {
    TCardinalDynArray t{99};
    EXPECT_EQ(TGestionRelationEleveResponsable::GetTableauResponsablesDElevePourExportSconet(sansClasse, t), 2u);
    EXPECT_EQ(t, (TCardinalDynArray{partage, legal1}));
  }
}

TEST_F(Liens, DeletingAnArrayOfLinksAnswersAsTheServiceDoes) {
  auto service = core::CreerRef<TServiceLiensEssai>();
  business::assessment::essai::TListeUnService<model::contracts::IServiceRelationEleveResponsable> liste(
      static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);
  EXPECT_TRUE(SupprimerTableauRelationEleveResponsable({}));
  EXPECT_EQ(service->Appels, 0) << "an empty array calls nothing";
  for (const auto& c : business::assessment::essai::kReponses) {
    service->Reponse = c.Reponse;
    EXPECT_EQ(SupprimerTableauRelationEleveResponsable({4, 7}), c.Attendu) << static_cast<int>(c.Reponse);
  }
  EXPECT_EQ(service->Supprimes, (TCardinalDynArray{4, 7}));
  EXPECT_EQ(service->Option, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  EXPECT_TRUE(GetServiceRelationEleveResponsable(liste.Liste));
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(SupprimerTableauRelationEleveResponsable({4}));
}

}  // namespace
}  // namespace business::people::vlq_relation_eleve_responsable_test
