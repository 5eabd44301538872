#include "business/people/EnveloppesServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Traceur.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/ServicesNuls.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "platform/Texte.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"

namespace business::people::enveloppes_services_test {
namespace {

namespace mc = model::contracts;
using business::assessment::essai::kReponses;
using business::assessment::essai::Repondre;
using business::assessment::essai::TListeUnService;
using business::assessment::essai::TypeReponse;
using O = objectdb::TypeOptionOperationTableau;

// A double answering as told; a creation adds a row to the table it is given.
template <class I>
class TServiceEssai : public core::TObjetInterfacable, public virtual I {
 public:
  TServiceEssai() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<Cardinal> Numeros;
  std::vector<O> Options;
  std::function<Cardinal()> NouvelleLigne = [] { return 0u; };

 protected:
  core::TRef<core::IResultat> Noter(std::vector<Cardinal> ANumeros, O AOption = O::OOT_AnnulerSiErreur) {
    Numeros.insert(Numeros.end(), ANumeros.begin(), ANumeros.end());
    Options.push_back(AOption);
    return Repondre(Reponse);
  }
  core::TRef<core::IResultat> Nouvelle(Cardinal& ACree) {
    auto r = Noter({});
    ACree = NouvelleLigne();
    return r;
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceSpecialiteOption : public TServiceEssai<mc::IServiceRelationSpecialiteOption> {
 public:
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeRelationSpecialiteOption&, Cardinal&) override {
    return {};
  }
  core::TRef<core::IResultat> Creer(Cardinal AOption, Cardinal ASpecialite, Cardinal& ACree) override {
    Numeros.insert(Numeros.end(), {AOption, ASpecialite});
    return Nouvelle(ACree);
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Noter({ANumero}); }
};

class TServiceCorrespondance : public TServiceEssai<mc::IServiceCorrespondance> {
 public:
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeCorrespondance&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(Cardinal, const String&, const String&, mc::TypeCorrespondanceRessourceZkT,
                                    Cardinal&) override {
    return {};
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Noter({ANumero}); }
  core::TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, O AOption) override {
    return Noter(ATableau, AOption);
  }
};

class TServiceInformationBase : public TServiceEssai<mc::IServiceInformationBase> {
 public:
  String Code;
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeInformationBase&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(mc::TypeGenreProvenance, const String& ACode, TDateTime, Cardinal& ACree) override {
    Code = ACode;
    return Nouvelle(ACree);
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override { return Noter({ANumero}); }
};

class Wrappers : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
};

// Every wrapper, called with a non-empty array where it takes one.
const std::pair<const char*, std::function<bool()>> kToutes[] = {
    {"SupprimerRelationRepasAliment", [] { return SupprimerRelationRepasAliment(1); }},
    {"SupprimerRelationRepasAlimentCourante", [] { return SupprimerRelationRepasAlimentCourante(); }},
    {"SupprimerRelationEtablissementLV1", [] { return SupprimerRelationEtablissementLV1(1); }},
    {"SupprimerRelationEtablissementLV1Courante", [] { return SupprimerRelationEtablissementLV1Courante(); }},
    {"SupprimerRelationOrientationEtablissement", [] { return SupprimerRelationOrientationEtablissement(1); }},
    {"SupprimerRelationOrientationEtablissementCourante",
     [] { return SupprimerRelationOrientationEtablissementCourante(); }},
    {"CreerRelationSpecialiteOption", [] { return CreerRelationSpecialiteOption(1, 2); }},
    {"SupprimerRelationSpecialiteOption", [] { return SupprimerRelationSpecialiteOption(1); }},
    {"SupprimerRelationSpecialiteOptionCourante", [] { return SupprimerRelationSpecialiteOptionCourante(); }},
    {"SupprimerToutesLettresEnvoyees", [] { return SupprimerToutesLettresEnvoyees(); }},
    {"SupprimerEvenementsInternet", [] { return SupprimerEvenementsInternet({1}); }},
    {"SupprimerRepasInternet", [] { return SupprimerRepasInternet(1); }},
    {"SupprimerAbsencesRessource", [] { return SupprimerAbsencesRessource({1}); }},
    {"ModifierAutorisationPersonnel", [] { return ModifierAutorisationPersonnel(1, 2); }},
    {"ModifierCoordonneesPersonnel", [] { return ModifierCoordonneesPersonnel(1, {}); }},
    {"ModifierLoginCASPersonnel", [] { return ModifierLoginCASPersonnel(1, {}); }},
    {"ModifierCoordonneesInspecteur", [] { return ModifierCoordonneesInspecteur(1, {}); }},
    {"ModifierLoginCASInspecteur", [] { return ModifierLoginCASInspecteur(1, {}); }},
    {"SupprimerInfosBasesProfesseurs", [] { return SupprimerInfosBasesProfesseurs({1}); }},
    {"SupprimerCorrespondances", [] { return SupprimerCorrespondances({1}); }},
    {"SupprimerDispenses", [] { return SupprimerDispenses({1}); }},
    {"CreerInformationBase", [] { return CreerInformationBase({}, core::TypeChaineCourte12(u"X"), 0); }},
    {"SupprimerInformationBase", [] { return SupprimerInformationBase(1); }},
    {"SupprimerInfosDiverses", [] { return SupprimerInfosDiverses(1); }},
    {"SupprimerRelationsActualitePublic", [] { return SupprimerRelationsActualitePublic({1}); }},
    {"SupprimerRelationsEvenementPublic", [] { return SupprimerRelationsEvenementPublic({1}); }},
    {"SupprimerReponsesQuestionnaire", [] { return SupprimerReponsesQuestionnaire({1}); }},
    {"SupprimerMotifsAbsenceRessource", [] { return SupprimerMotifsAbsenceRessource({1}); }},
    {"SupprimerEvaluations", [] { return SupprimerEvaluations({1}); }},
    {"SupprimerOffresDeStage", [] { return SupprimerOffresDeStage({1}); }},
    {"SupprimerRelationPeriodeNotationEleve", [] { return SupprimerRelationPeriodeNotationEleve(1); }},
    {"SupprimerSessionsDeStage", [] { return SupprimerSessionsDeStage({1}); }},
};

TEST_F(Wrappers, WithoutAServiceOrABaseEveryWrapperAnswersFalseWithoutRaising) {
  for (const auto& [nom, appel] : kToutes) EXPECT_FALSE(appel()) << nom << ": no proxy list";
  objectdb::TListeProxiesServicesInvocables vide(false);
  objectdb::TBaseXi::SetListeProxies(*Base, &vide);
  for (const auto& [nom, appel] : kToutes) EXPECT_FALSE(appel()) << nom << ": no service";
  model::queries::TContexteBaseCourante::Retirer(*Base);
  for (const auto& [nom, appel] : kToutes) {
    bool r = true;
    EXPECT_NO_THROW(r = appel()) << nom;
    EXPECT_FALSE(r) << nom << ": no current base";
  }
  model::queries::TContexteBaseCourante::Recenser(*Base);
}

TEST_F(Wrappers, ArrayOperationsGoOnPastErrorsAndAnEmptyArrayCallsNothing) {
  auto service = core::CreerRef<TServiceCorrespondance>();
  TListeUnService<mc::IServiceCorrespondance> liste(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);
  EXPECT_TRUE(SupprimerCorrespondances({}));
  EXPECT_TRUE(service->Numeros.empty() && service->Options.empty());
  for (const auto& c : kReponses) {
    service->Reponse = c.Reponse;
    EXPECT_EQ(SupprimerCorrespondances({4, 9}), c.Attendu) << static_cast<int>(c.Reponse);
  }
  EXPECT_EQ(service->Numeros, (std::vector<Cardinal>{4, 9, 4, 9, 4, 9, 4, 9}));
  EXPECT_EQ(service->Options, std::vector<O>(4, O::OOT_ContinuerSiErreur));
}

TEST_F(Wrappers, ACreationLeavesTheRelationTableOnTheNewRowOnlyOnSuccess) {
  auto* relations = Base->XiRelationSpecialiteOption();
  ASSERT_NE(relations, nullptr);
  auto service = core::CreerRef<TServiceSpecialiteOption>();
  // A pair is linked once: each new row links another specialty.
  Cardinal specialite = 0;
  const auto nouvelle = [&] {
    return essai::Ligne(relations,
                        [&](model::schoollife::TypeRelationSpecialiteOption& r) { r.NumeroSpecialite = ++specialite; });
  };
  service->NouvelleLigne = nouvelle;
  TListeUnService<mc::IServiceRelationSpecialiteOption> liste(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);

  ASSERT_TRUE(CreerRelationSpecialiteOption(7, 3));
  const Cardinal cree = relations->NumArticleCourant;
  EXPECT_NE(cree, 0u);
  EXPECT_EQ(service->Numeros, (std::vector<Cardinal>{7, 3})) << "option, then specialty";
  const Cardinal autre = nouvelle();
  relations->AccederParNumero(autre);
  service->Reponse = TypeReponse::Erreur;
  EXPECT_FALSE(CreerRelationSpecialiteOption(7, 4));
  EXPECT_EQ(relations->NumArticleCourant, autre) << "left where it was";

  // The current-row form passes the table's current row.
  service->Reponse = TypeReponse::Nil;
  service->Numeros.clear();
  relations->AccederParNumero(cree);
  EXPECT_TRUE(SupprimerRelationSpecialiteOptionCourante());
  EXPECT_EQ(service->Numeros, std::vector<Cardinal>{cree});
}

TEST_F(Wrappers, TheImportCodeTravelsAsItsTextAndTheInformationRowBecomesCurrent) {
  auto* infos = Base->XiInformationBase();
  ASSERT_NE(infos, nullptr);
  auto service = core::CreerRef<TServiceInformationBase>();
  service->NouvelleLigne = [&] { return essai::Ligne(infos, [](auto&) {}); };
  TListeUnService<mc::IServiceInformationBase> liste(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);
  ASSERT_TRUE(CreerInformationBase({}, core::TypeChaineCourte12(u"IMPORT-2026-X"), 45000));
  EXPECT_EQ(service->Code, u"IMPORT-2026-") << "cut to its 12 characters";
  EXPECT_NE(infos->NumArticleCourant, 0u);
}


// --- Parents and teachers: logins and passwords as the peer decodes them.

// Keeps the texts it receives as they came; a procedure fails only by
// raising, with the text it got as its message (to catch a wrapper that
// would carry it further).
template <class Nul, class I>
class TServiceTextes : public core::TObjetInterfacable, public Nul {
 public:
  TServiceTextes() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<String> Textes;
  std::vector<bool> Masques;
  std::vector<O> Options;

 protected:
  core::TRef<core::IResultat> Recevoir(const String& ATexte) {
    RecevoirProcedure(ATexte);
    return Repondre(Reponse);
  }
  void RecevoirProcedure(const String& ATexte) {
    Textes.push_back(ATexte);
    if (Reponse == TypeReponse::Exception) throw std::runtime_error(platform::U8(ATexte));
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceResponsables : public TServiceTextes<mc::TServiceResponsableNul, mc::IServiceResponsable> {
 public:
  core::TRef<core::IResultat> ModifierLoginCAS(Cardinal, const String& ALogin) override { return Recevoir(ALogin); }
  core::TRef<core::IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, O AOption) override {
    Options.push_back(AOption);
    return Recevoir(String(ATableau.size(), u'#'));
  }
};

class TServiceProfesseurs : public TServiceTextes<mc::TServiceProfesseurNul, mc::IServiceProfesseur> {
 public:
  void ModifierMotDePasseInternet(Cardinal, const String& AMotDePasse, bool AMasquer) override {
    Masques.push_back(AMasquer);
    RecevoirProcedure(AMotDePasse);
  }
  void ModifierLoginInternet(Cardinal, const String& ALogin) override { RecevoirProcedure(ALogin); }
  core::TRef<core::IResultat> ModifierLoginCAS(Cardinal, const String& ALogin) override { return Recevoir(ALogin); }
  void ModifierMotDePasseBrisquet(Cardinal, const String& AMotDePasse, bool AMasquer) override {
    Masques.push_back(AMasquer);
    RecevoirProcedure(AMotDePasse);
  }
};

// Gathers the journal events while it lives.
class TJournauxEssai : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournauxEssai() : core::TObjetInterfacable(true) {}
  void AjouterEvenement(core::StringView ASource, core::StringView, core::Integer, core::StringView ADetail,
                        core::StringView ATitre) override {
    Texte += String(ASource) + String(ADetail) + String(ATitre);
  }
  std::filesystem::path NomFichierJournal(core::Integer) override { return {}; }
  std::string ContenuJournal(core::Integer) override { return {}; }
  String Texte;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class Secrets : public Wrappers {
 protected:
  void SetUp() override {
    Wrappers::SetUp();
    proxies.Ajouter<mc::IServiceResponsable>(static_cast<mc::IServiceResponsable*>(responsables.Get()));
    proxies.Ajouter<mc::IServiceProfesseur>(static_cast<mc::IServiceProfesseur*>(professeurs.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &proxies.Liste);
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                             static_cast<core::IJournauxEvenements*>(journaux.Get()));
    core::GetTraceurParDefaut()->SetOnTraceChangeEvent([this](const String& ALigne) { traces += ALigne; });
  }
  void TearDown() override {
    core::GetTraceurParDefaut()->SetOnTraceChangeEvent(nullptr);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID);
    Wrappers::TearDown();
  }
  core::TRef<TServiceResponsables> responsables = core::CreerRef<TServiceResponsables>();
  core::TRef<TServiceProfesseurs> professeurs = core::CreerRef<TServiceProfesseurs>();
  core::TRef<TJournauxEssai> journaux = core::CreerRef<TJournauxEssai>();
  String traces;  // the default tracer's lines
  essai::TProxiesEssai proxies;
  const core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(u"dupont");
  const core::TypeMotDePasseCrypte motDePasse = core::ChaineVersMotDePasseCrypte(u"secret42");
};

// Failure messages name the wrapper, never the texts compared.
TEST_F(Secrets, EachLoginAndPasswordTravelsInTheFormThePeerDecodes) {
  struct Cas {
    const char* Nom;
    std::function<bool()> Appel;
    std::vector<String>& Recus;
    String Attendu;
    bool Procedure;  // true unless it raises
  };
  const Cas cas[] = {
      {"ModifierLoginCASResponsable", [&] { return ModifierLoginCASResponsable(4, login); }, responsables->Textes,
       core::LoginCrypteVersHexa(login), false},
      {"ModifierLoginCASProfesseur", [&] { return ModifierLoginCASProfesseur(4, login); }, professeurs->Textes,
       core::LoginCrypteVersHexa(login), false},
      {"ModifierLoginInternetProfesseur", [&] { return ModifierLoginInternetProfesseur(4, login); },
       professeurs->Textes, u"DUPONT", true},
      {"ModifierMotDePasseInternetProfesseur",
       [&] { return ModifierMotDePasseInternetProfesseur(4, motDePasse, true); }, professeurs->Textes, u"SECRET42",
       true},
      {"ModifierMotDePasseBrisquetProfesseur",
       [&] { return ModifierMotDePasseBrisquetProfesseur(4, motDePasse, true); }, professeurs->Textes,
       core::MotDePasseCrypteVersHexa(motDePasse), true},
  };
  for (const auto& c : cas) {
    for (const auto& r : kReponses) {
      responsables->Reponse = professeurs->Reponse = r.Reponse;
      c.Recus.clear();
      const bool attendu = c.Procedure ? r.Reponse != TypeReponse::Exception : r.Attendu;
      EXPECT_EQ(c.Appel(), attendu) << c.Nom << " answering " << static_cast<int>(r.Reponse);
      EXPECT_TRUE(c.Recus.size() == 1 && c.Recus[0] == c.Attendu) << c.Nom << ": not the text the peer decodes";
    }
  }
  EXPECT_EQ(professeurs->Masques, std::vector<bool>(8, true)) << "the passwords keep their mask";
  // Nothing of the clear texts went to the journals or the traces, failures
  // included.
  for (const String& trace : {journaux->Texte, traces}) {
    EXPECT_EQ(trace.find(u"DUPONT"), String::npos) << "a clear login was kept";
    EXPECT_EQ(trace.find(u"SECRET42"), String::npos) << "a clear password was kept";
  }
}

TEST_F(Secrets, DeletingParentsGoesOnPastErrorsAndAnEmptyArrayFetchesNothing) {
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);  // a fetch could only fail
  EXPECT_TRUE(SupprimerResponsablesTableau({}));
  objectdb::TBaseXi::SetListeProxies(*Base, &proxies.Liste);
  EXPECT_TRUE(responsables->Textes.empty());
  for (const auto& r : kReponses) {
    responsables->Reponse = r.Reponse;
    EXPECT_EQ(SupprimerResponsablesTableau({2, 5}), r.Attendu) << static_cast<int>(r.Reponse);
  }
  EXPECT_EQ(responsables->Options, std::vector<O>(4, O::OOT_ContinuerSiErreur));
}

// --- Users of the users base: the password through the users service.

class TServiceUtilisateurs : public core::TObjetInterfacable, public virtual mc::IServiceUtilisateur {
 public:
  TServiceUtilisateurs() : core::TObjetInterfacable(true) {}
  bool Lever = false;
  std::vector<std::pair<Cardinal, core::TypeMotDePasseCrypte>> Recus;

  core::TRef<core::IResultat> Creer(const String&, const String&, model::shared::TypeGenreUtilisateur,
                                    Cardinal&) override {
    return {};
  }
  core::TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  void ModifierMotDePasse(Cardinal ANumero, const core::TypeMotDePasseCrypte& AMotDePasse) override {
    Recus.emplace_back(ANumero, AMotDePasse);
    if (Lever) throw std::runtime_error("refused");
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceUtilisateur>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class MotsDePasseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    proxies.Ajouter<mc::IServiceUtilisateur>(static_cast<mc::IServiceUtilisateur*>(service.Get()));
    Uti.SetListeProxies(&proxies.Liste);
    InstallerBaseUtilisateurs(&Uti);
  }
  void TearDown() override {
    InstallerBaseUtilisateurs(nullptr);
    Uti.SetListeProxies(nullptr);
  }
  Cardinal Utilisateur(bool AModifiable) {
    return essai::Ligne(Uti.XiUtilisateur(), [&](model::shared::TypeUtilisateur& u) { u.MDPModifiable = AModifiable; });
  }
  model::shared::TBaseXiUtilisateurs Uti{0, model::shared::TypeModeBaseUtilisateur::modeCli};
  core::TRef<TServiceUtilisateurs> service = core::CreerRef<TServiceUtilisateurs>();
  essai::TProxiesEssai proxies;
  const core::TypeMotDePasseCrypte motDePasse = core::ChaineVersMotDePasseCrypte(u"nouveau7");
};

TEST_F(MotsDePasseUtilisateurs, OnlyAUserWhoMayChangeOrIsForcedReachesThePasswordOperation) {
  const auto* contrat = mc::DescripteurDe(mc::IServiceUtilisateur::IID);
  ASSERT_TRUE(contrat && contrat->NombreSlots > 6);
  EXPECT_STREQ(contrat->Slots()[6].Nom, "ModifierMotDePasse") << "the password operation is slot 6";

  const Cardinal libre = Utilisateur(true), fige = Utilisateur(false);
  struct Cas {
    const char* Nom;
    std::function<bool()> Appel;
    bool Lever;
    Cardinal Appele;  // 0: the service is not called
    bool Attendu;
  };
  const Cas cas[] = {
      {"may change", [&] { return ModifierMotDePasseUtilisateur(libre, motDePasse, false); }, false, libre, true},
      {"may not change", [&] { return ModifierMotDePasseUtilisateur(fige, motDePasse, false); }, false, 0, false},
      {"forced", [&] { return ForcerMotDePasseUtilisateur(fige, motDePasse); }, false, fige, true},
      {"missing user", [&] { return ForcerMotDePasseUtilisateur(fige + 40, motDePasse); }, false, 0, false},
      {"the service raises", [&] { return ModifierMotDePasseUtilisateur(libre, motDePasse, false); }, true, libre,
       false},
  };
  for (const auto& c : cas) {
    service->Recus.clear();
    service->Lever = c.Lever;
    EXPECT_EQ(c.Appel(), c.Attendu) << c.Nom;
    if (c.Appele == 0) {
      EXPECT_TRUE(service->Recus.empty()) << c.Nom;
    } else {
      ASSERT_EQ(service->Recus.size(), 1u) << c.Nom;
      EXPECT_EQ(service->Recus[0].first, c.Appele) << c.Nom;
      EXPECT_TRUE(service->Recus[0].second.FValeurCryptee == motDePasse.FValeurCryptee)
          << c.Nom << ": not the encoded password given";
    }
  }
}

TEST_F(MotsDePasseUtilisateurs, WithoutUsersBaseOrServiceTheChangeIsFalse) {
  const Cardinal libre = Utilisateur(true);
  Uti.SetListeProxies(nullptr);
  EXPECT_FALSE(ForcerMotDePasseUtilisateur(libre, motDePasse)) << "no proxy list";
  objectdb::TListeProxiesServicesInvocables vide(false);
  Uti.SetListeProxies(&vide);
  EXPECT_FALSE(ForcerMotDePasseUtilisateur(libre, motDePasse)) << "no users service";
  InstallerBaseUtilisateurs(nullptr);
  EXPECT_FALSE(ForcerMotDePasseUtilisateur(libre, motDePasse)) << "no users base";
  EXPECT_TRUE(service->Recus.empty());
}

}  // namespace
}  // namespace business::people::enveloppes_services_test
