// The conversions of an older base and the corrections that finish a load,
// over a client-server base whose proxy list holds doubles of the services
// the steps write through (each notes its calls in one journal, and carries
// out the change the next step reads); the version and the conversion state
// of the load are set by each test. Then whole loads of base files written
// at earlier versions of this release, through the base's own load path.
#include "basefiles/ConversionBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/OptionsApplication.h"
#include "basefiles/CorrectionsChargement.h"
#include "basefiles/EssaiBasefiles_test.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/SelectionProfesseurConnecte.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "core/DictionnaireExtensions.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "platform/GardeSortie.h"
#include "core/BoiteMessage.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "business/assessment/VlqRelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/contracts/ServicesNuls.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableCP_LettreType.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/params/UtilitaireQdr_DefinitionBrevet.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/ChargementBase.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "services/product/RegistresServicesVlq.h"

namespace basefiles::conversionbase_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
namespace sh = model::shared;
namespace sl = model::schoollife;
using core::TypeVersion;
using model::queries::essai::Ligne;
using R = core::TRef<core::IResultat>;
using Journal = std::vector<std::string>;

std::string T(Cardinal N) { return std::to_string(N); }
std::string T(const String& S) { return platform::U8(S); }

template <class I, class Nul>
class TEspion : public core::TObjetInterfacable, public Nul {
 public:
  explicit TEspion(Journal& AJournal) : core::TObjetInterfacable(true), FJournal(AJournal) {}

 protected:
  R Noter(const std::string& ALigne) {
    FJournal.push_back(ALigne);
    return {};
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
  Journal& FJournal;
};

struct TAbsences : TEspion<mc::IServiceAbsenceEleve, mc::TServiceAbsenceEleveNul> {
  using TEspion::TEspion;
  R ModifierDJBulletin(Cardinal N, Cardinal) override { return Noter("ModifierDJBulletin " + T(N)); }
};
struct TCahiers : TEspion<mc::IServiceCahierDeTexte, mc::TServiceCahierDeTexteNul> {
  TCahiers(Journal& J, sl::TXiCahierDeTexte* ATable) : TEspion(J), Table(ATable) {}
  sl::TXiCahierDeTexte* Table;
  R ModifierContenu(Cardinal N, const String& AContenu) override {
    auto r = Table->Get(N);
    r.Contenu = AContenu;
    Table->ModifierArticle(N, r);
    return Noter("ModifierContenu " + T(N));
  }
};
struct TSanctions : TEspion<mc::IServiceSanction, mc::TServiceSanctionNul> {
  TSanctions(Journal& J, sl::TXiSanction* ATable) : TEspion(J), Table(ATable) {}
  sl::TXiSanction* Table;
  R ModifierDateDebut(Cardinal N, core::TDateTime D) override {
    auto r = Table->Get(N);
    r.DateDebut = D;
    Table->ModifierArticle(N, r);
    return Noter("ModifierDateDebut " + T(N));
  }
  R ModifierDateFin(Cardinal N, core::TDateTime D) override {
    auto r = Table->Get(N);
    r.DateFin = D;
    Table->ModifierArticle(N, r);
    return Noter("ModifierDateFin " + T(N));
  }
};
struct TProfesseurs : TEspion<mc::IServiceProfesseur, mc::TServiceProfesseurNul> {
  using TEspion::TEspion;
  void ModifierMotDePasseBrisquet(Cardinal N, const String& AHexa, bool) override {
    FJournal.push_back("ModifierMotDePasseBrisquet " + T(N) + " " + T(AHexa));
  }
};
struct TCoordonnees : TEspion<mc::IServiceCoordonnees, mc::TServiceCoordonneesNul> {
  using TEspion::TEspion;
  R ModifierSMSAutorise(Cardinal N, bool A) override { return Noter("ModifierSMSAutorise " + T(N) + " " + T(A)); }
  R Supprimer(Cardinal N) override { return Noter("SupprimerCoordonnees " + T(N)); }
};
struct TAuthentifiants : TEspion<mc::IServiceAuthentifiant, mc::TServiceAuthentifiantNul> {
  using TEspion::TEspion;
  R Supprimer(Cardinal N) override {
    Noter("SupprimerAuthentifiant " + T(N));
    return core::NouvelleErreur(u"refusé");
  }
};
struct TMatieres : TEspion<mc::IServiceMatiere, mc::TServiceMatiereNul> {
  using TEspion::TEspion;
  R ModifierCouleurTableau(const core::TCardinalDynArray& ANumeros, sh::TColor ACouleur,
                           objectdb::TypeOptionOperationTableau) override {
    std::string l = "ModifierCouleurTableau";
    for (Cardinal n : ANumeros) l += " " + T(n);
    return Noter(l + " " + T(static_cast<Cardinal>(ACouleur)));
  }
  void ModifierMetaMatiere(Cardinal AMatiere, Cardinal AMeta) override {
    core::IgnorerResultat(Noter("ModifierMetaMatiere " + T(AMatiere) + " " + T(AMeta)), u"noted only");
  }
};
struct TLettres : TEspion<mc::IServiceLettreEnvoyeeQdr, mc::TServiceLettreEnvoyeeQdrNul> {
  using TEspion::TEspion;
  bool Refuser = false;
  R Creer(const String&, core::TFluxSerialisable*, sh::TypeGenreIndividuMessage ADestinataire, const String& ANom,
          Cardinal ANumero, sh::TypeGenreIndividuMessage ACible, const String& ANomCible, const String& AClasse,
          Cardinal ANumeroCible, sh::TypeCategorieMessage, core::TDateTime ADate, const String& ALibelle,
          Cardinal ALettreType, sh::TypeProduitMessage, Cardinal&) override {
    Noter("Creer " + T(static_cast<Cardinal>(ADestinataire)) + " " + T(ANom) + " " + T(ANumero) + " " +
          T(static_cast<Cardinal>(ACible)) + " " + T(ANomCible) + " " + T(AClasse) + " " + T(ANumeroCible) + " " +
          T(static_cast<Cardinal>(ADate)) + " " + T(ALibelle) + " " + T(ALettreType));
    if (Refuser) throw std::runtime_error("refused");
    return {};
  }
};

class Conversion : public ::testing::Test {
 protected:
  void SetUp() override {
    B = essai::BaseClientServeur();
    ASSERT_FALSE(B->Net->CreerBaseMemoire(true));
    // The empty teacher every base makes first.
    auto* profs = B->Xi->XiProfesseur();
    profs->SetNumeroArticleVide(Ligne(profs, [](sh::TypeProfesseur& p) { p.Nom = u" "; }));
    B->Xi->SetListeProxies(&Liste);
  }
  void TearDown() override {
    B->Xi->SetListeProxies(nullptr);
    app::ReinitialiserOptionsApplication();
    core::ReinitialiserRoutinesMessages();
    business::assessment::ChangerProfesseurCourant(0);
  }
  template <class I, class S>
  S* Ajouter(core::TRef<S> AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<I*>(AService.Get())));
    Liste.SetProxy(I::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy));
    Gardes.push_back(core::TRef<core::IInterface>(static_cast<I*>(AService.Get())));
    return AService.Get();
  }
  // The empty teacher's teacher-edition password, the teacher service a double.
  sh::TXiProfesseur* ProfesseurVideAvecMotDePasseBrisquet(const String& AMotDePasse) {
    Ajouter<mc::IServiceProfesseur>(core::CreerRef<TProfesseurs>(J));
    auto* profs = B->Xi->XiProfesseur();
    const Cardinal auth = Ligne(B->Xi->XiAuthentifiant(), [&](sh::TypeAuthentifiant& a) {
      a.GenreAuthentifiant = sh::TypeGenreAuthentifiant::GAut_Brisquet;
      a.MotDePasse = core::ChaineVersMotDePasseCrypte(AMotDePasse);
    });
    auto vide = profs->Get(profs->NumeroArticleVide());
    vide.NumeroAuthentifiantBrisquet = auth;
    profs->ModifierArticle(profs->NumeroArticleVide(), vide);
    return profs;
  }
  // ConvertirDonneesBase as part of a load from files, converting or not.
  void Convertir(const TypeVersion& AVersion, bool AEnConversion) {
    auto chargement = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq");
    if (AEnConversion) chargement.Convertir();
    const objectdb::TNetBase::TChargementEnCours enCours(*B->Net, chargement);
    ConvertirDonneesBase(AVersion, *B->Net);
  }
  // With the option debug set, the texts the message routine is given.
  const std::vector<String>& MessagesEnDebug() {
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& ATexte, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, Integer, Integer, Integer, bool) -> Integer {
      Messages.push_back(ATexte);
      return 0;
    };
    app::OptionsApplication().debug = true;
    return Messages;
  }
  // The journal's lines of one operation.
  std::vector<std::string> Lignes(const std::string& AOperation) const {
    std::vector<std::string> r;
    for (const auto& l : J)
      if (l.rfind(AOperation + " ", 0) == 0) r.push_back(l);
    return r;
  }

  std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> B;
  objectdb::TListeProxiesServicesInvocables Liste;
  std::vector<core::TRef<core::IInterface>> Gardes;
  Journal J;
  std::vector<String> Messages;
};

// ---- the steps' gates ----

TEST_F(Conversion, TheExemptionHalfDaysAreRecomputedBelow11_0_0_12OrInAConversionOnly) {
  Ajouter<mc::IServiceAbsenceEleve>(core::CreerRef<TAbsences>(J));
  const Cardinal motif = Ligne(B->Xi->XiMotifAbsenceEleve(), [](sl::TypeMotifAbsenceEleve& m) {
    m.Libelle = decltype(m.Libelle)(String(u"Dispense"));
    m.Dispense = true;
  });
  const Cardinal eleve = Ligne(B->Xi->XiEleve(), [](as::TypeEleve& e) { e.Nom = u"A"; });
  const Cardinal absence = Ligne(B->Xi->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& a) {
    a.NumeroEleve = eleve;
    a.NumeroMotif = motif;
    a.DemiJourneesBulletin = 2;
    a.PlaceDebut = 10;
    a.PlaceFin = 20;
  });
  const struct {
    TypeVersion Version;
    bool EnConversion;
    bool Recalcule;
  } cas[] = {{TypeVersion(11, 0, 0, 11), false, true},
             {TypeVersion(11, 0, 0, 12), false, false},
             {TypeVersion(11, 0, 0, 12), true, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Version.VersChaine(4)) + (c.EnConversion ? " converting" : ""));
    J.clear();
    Convertir(c.Version, c.EnConversion);
    EXPECT_EQ(Lignes("ModifierDJBulletin"),
              c.Recalcule ? std::vector<std::string>{"ModifierDJBulletin " + T(absence)} : std::vector<std::string>{});
  }
}

TEST_F(Conversion, OldHomeworkIsWrappedInAPageAndOldSanctionsLoseTheirTime) {
  auto* cahiers = B->Xi->XiCahierDeTexte();
  auto* sanctions = B->Xi->XiSanction();
  Ajouter<mc::IServiceCahierDeTexte>(core::CreerRef<TCahiers>(J, cahiers));
  Ajouter<mc::IServiceSanction>(core::CreerRef<TSanctions>(J, sanctions));
  const Cardinal cahier = Ligne(cahiers, [](sl::TypeCahierDeTexte& c) {
    c.Contenu = u"abc";
    c.NumeroCours = 1;
  });
  const Cardinal sanction = Ligne(sanctions, [](sl::TypeSanction& s) {
    s.DateDebut = 46000.75;
    s.DateFin = 46002.25;
  });
  // The program's version: neither.
  Convertir(TypeVersion(12, 0, 0, 17), false);
  EXPECT_EQ(cahiers->Get(cahier).Contenu, u"abc");
  EXPECT_EQ(sanctions->Get(sanction).DateDebut, 46000.75);
  // 11.0.0 on three numbers: the diary is of the current layout.
  Convertir(TypeVersion(11, 0, 0, 0), false);
  EXPECT_EQ(cahiers->Get(cahier).Contenu, u"abc");
  Convertir(TypeVersion(9, 0, 0, 8), false);
  EXPECT_EQ(cahiers->Get(cahier).Contenu, u"<html>\r\n<head></head><body>\r\n<div>abc</div>\r\n</body></html>");
  EXPECT_EQ(sanctions->Get(sanction).DateDebut, 46000.0);
  EXPECT_EQ(sanctions->Get(sanction).DateFin, 46002.0);
}

TEST_F(Conversion, UncolouredSubjectsAndUnreferencedLoginAndContactRowsAreFixedOnlyInAnOlderBase) {
  Ajouter<mc::IServiceMatiere>(core::CreerRef<TMatieres>(J));
  Ajouter<mc::IServiceAuthentifiant>(core::CreerRef<TAuthentifiants>(J));
  Ajouter<mc::IServiceCoordonnees>(core::CreerRef<TCoordonnees>(J));
  auto* matieres = B->Xi->XiMatiere();
  const Cardinal vide = Ligne(matieres, [](sh::TypeMatiere& m) {
    m.Libelle = decltype(m.Libelle)(String(u" "));
    m.CouleurMatiere = 0;
  });
  matieres->SetNumeroArticleVide(vide);
  const Cardinal grise = Ligne(matieres, [](sh::TypeMatiere& m) {
    m.Libelle = decltype(m.Libelle)(String(u"MATHS"));
    m.CouleurMatiere = 0;
  });
  Ligne(matieres, [](sh::TypeMatiere& m) {
    m.Libelle = decltype(m.Libelle)(String(u"FRANCAIS"));
    m.CouleurMatiere = 255;
  });
  const Cardinal seul = Ligne(B->Xi->XiAuthentifiant(), [](sh::TypeAuthentifiant& a) {
    a.Login = core::ChaineVersLoginCrypte(u"SEUL");
  });
  const Cardinal contact = Ligne(B->Xi->XiCoordonnees(), [](sh::TypeCoordonnees& c) { c.EMail = u"a@b.c"; });
  // The program's version, not converting: none of the three steps writes.
  Convertir(TypeVersion(12, 0, 0, 17), false);
  EXPECT_EQ(Lignes("ModifierCouleurTableau"), std::vector<std::string>{});
  EXPECT_EQ(Lignes("SupprimerAuthentifiant"), std::vector<std::string>{});
  EXPECT_EQ(Lignes("SupprimerCoordonnees"), std::vector<std::string>{});
  // 11.0.0.13 converting: the subject without colour but not the empty one;
  // the refused login deletion does not stop the contact row's.
  J.clear();
  Convertir(TypeVersion(11, 0, 0, 13), true);
  EXPECT_EQ(Lignes("ModifierCouleurTableau"), std::vector<std::string>{"ModifierCouleurTableau " + T(grise) + " 65535"});
  EXPECT_EQ(Lignes("SupprimerAuthentifiant"), std::vector<std::string>{"SupprimerAuthentifiant " + T(seul)});
  EXPECT_EQ(Lignes("SupprimerCoordonnees"), std::vector<std::string>{"SupprimerCoordonnees " + T(contact)});
}

TEST_F(Conversion, OnlyLoginAndContactRowsThatNoRowPointsToAreDeleted) {
  Ajouter<mc::IServiceAuthentifiant>(core::CreerRef<TAuthentifiants>(J));
  Ajouter<mc::IServiceCoordonnees>(core::CreerRef<TCoordonnees>(J));
  const auto login = [&](const char16_t* ALogin) {
    return Ligne(B->Xi->XiAuthentifiant(), [&](sh::TypeAuthentifiant& a) { a.Login = core::ChaineVersLoginCrypte(ALogin); });
  };
  const auto contact = [&](const char16_t* AMail) {
    return Ligne(B->Xi->XiCoordonnees(), [&](sh::TypeCoordonnees& c) { c.EMail = AMail; });
  };
  const Cardinal libre = login(u"LIBRE"), duCAS = login(u"CAS"), inspecteur = login(u"INSP"), seul = login(u"SEUL");
  const Cardinal contactEtab = contact(u"e@x.fr"), contactInsp = contact(u"i@x.fr"), orphelin = contact(u"o@x.fr");
  Ligne(B->Xi->XiInspecteurPedagogique(), [&](sh::TypeInspecteurPedagogique& i) {
    i.Nom = u"INSPECTEUR";
    i.NumeroAuthentifiant = inspecteur;
    i.NumeroAuthentifiantCAS = duCAS;
    i.NumeroCoordonnees = contactInsp;
  });
  Ligne(B->Xi->XiEtablissement(), [&](sh::TypeEtablissement& e) {
    e.Nom = u"COLLEGE";
    e.NumeroCoordonnees = contactEtab;
  });
  // The one walk answers as the search per row does, on every row.
  for (objectdb::TXiClientServeur_* t : {static_cast<objectdb::TXiClientServeur_*>(B->Xi->XiAuthentifiant()),
                                         static_cast<objectdb::TXiClientServeur_*>(B->Xi->XiCoordonnees())}) {
    core::TCardinalDynArray attendus;
    for (Cardinal n : t->NumerosArticles())
      if (!t->ArticleEstReference(n)) attendus.push_back(n);
    EXPECT_EQ(NumerosNonReferences(*t), attendus);
  }
  Convertir(TypeVersion(11, 0, 0, 13), true);
  std::vector<std::string> logins = {"SupprimerAuthentifiant " + T(libre), "SupprimerAuthentifiant " + T(seul)};
  EXPECT_EQ(Lignes("SupprimerAuthentifiant"), logins);
  EXPECT_EQ(Lignes("SupprimerCoordonnees"), std::vector<std::string>{"SupprimerCoordonnees " + T(orphelin)});
}

TEST_F(Conversion, EveryStepRunsInOrderAndTheWorkingSelectionsLast) {
  std::vector<int> numeros;
  ConvertirDonneesBase(TypeVersion(12, 0, 0, 17), *B->Net, [&](int N, const char*, double S) {
    EXPECT_GE(S, 0.0);
    numeros.push_back(N);
  });
  std::vector<int> attendus;
  for (int i = 1; i <= 32; ++i) attendus.push_back(i);
  EXPECT_EQ(numeros, attendus);
}

// ---- the placeholder teacher's password ----

TEST_F(Conversion, ThePlaceholderTeachersPasswordIsWrittenOnlyWhenItDiffersFromTheUsers) {
  auto* profs = ProfesseurVideAvecMotDePasseBrisquet(u"secret");
  const TBaseCouranteConversion courante(*B->Net);
  EXPECT_FALSE(AlignerMotDePasseBrisquetProfesseurBidon(core::ChaineVersMotDePasseCrypte(u"secret")));
  EXPECT_TRUE(J.empty());
  const auto autre = core::ChaineVersMotDePasseCrypte(u"autre");
  EXPECT_TRUE(AlignerMotDePasseBrisquetProfesseurBidon(autre));
  EXPECT_EQ(J, (Journal{"ModifierMotDePasseBrisquet " + T(profs->NumeroArticleVide()) + " " +
                        T(core::MotDePasseCrypteVersHexa(autre))}));
}

TEST_F(Conversion, TheConversionGivesThePlaceholderTeacherTheConnectedUsersPasswordWhenTheyDiffer) {
  auto* profs = ProfesseurVideAvecMotDePasseBrisquet(u"secret");
  auto uti = sh::TBaseXiUtilisateurs::Creer(0, sh::TypeModeBaseUtilisateur::modeCli);
  const auto utilisateur = [&](const String& ALogin, const core::TypeMotDePasseCrypte& AMotDePasse) {
    Ligne(uti->XiUtilisateur(), [&](sh::TypeUtilisateur& u) {
      u.NomUtilisateur = ALogin;
      u.Login = core::ChaineVersLoginCrypte(ALogin);
      u.MotDePasse = AMotDePasse;
    });
  };
  // Encoded anew: other bytes than the teacher's for the same text.
  utilisateur(u"MEME", core::ChaineVersMotDePasseCrypte(u"secret"));
  const auto autre = core::ChaineVersMotDePasseCrypte(u"autre");
  utilisateur(u"AUTRE", autre);
  auto gestion = core::CreerRef<sh::TGestionUtilisateurConnecte>();
  gestion->SetBaseUtilisateurs(uti.get());
  core::TSingletonDictionnaireExtensions::SupprimerExtension(sh::IGestionUtilisateurConnecte::IID);
  core::TSingletonDictionnaireExtensions::AjouterExtension(sh::IGestionUtilisateurConnecte::IID,
                                                           static_cast<core::IInterface*>(gestion.Get()));
  business::people::InstallerBaseUtilisateurs(uti.get());
  const platform::GardeSortie retirer([] {
    business::people::InstallerBaseUtilisateurs(nullptr);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(sh::IGestionUtilisateurConnecte::IID);
  });
  gestion->SetValeurLogin(u"MEME");
  ConvertirBase(TypeVersion(12, 0, 0, 17), *B->Net, false);
  EXPECT_EQ(Lignes("ModifierMotDePasseBrisquet"), std::vector<std::string>{});
  gestion->SetValeurLogin(u"AUTRE");
  ConvertirBase(TypeVersion(12, 0, 0, 17), *B->Net, false);
  EXPECT_EQ(Lignes("ModifierMotDePasseBrisquet"),
            std::vector<std::string>{"ModifierMotDePasseBrisquet " + T(profs->NumeroArticleVide()) + " " +
                                     T(core::MotDePasseCrypteVersHexa(autre))});
}

// ---- the corrections ----

TEST_F(Conversion, ContactRowsWithAnUnreadableSMSFlagAreSetByTheirMobileAndCounted) {
  Ajouter<mc::IServiceCoordonnees>(core::CreerRef<TCoordonnees>(J));
  auto* coordonnees = B->Xi->XiCoordonnees();
  const auto avecOctet = [&](unsigned char AOctet, const String& APortable) {
    return Ligne(coordonnees, [&](sh::TypeCoordonnees& c) {
      c.TelephonePortable.Numero = APortable;
      std::memcpy(&c.SMSAutorise, &AOctet, 1);
    });
  };
  const Cardinal avec = avecOctet(2, u"0600000000"), sans = avecOctet(2, u""), juste = avecOctet(1, u"");
  (void)juste;
  // A row copy may make the flag 0 or 1 again: the stored rows get the byte.
  for (const Cardinal n : {avec, sans}) {
    const unsigned char deux = 2;
    auto* ligne = static_cast<sh::TypeCoordonnees*>(const_cast<void*>(coordonnees->Contenu(n)));
    std::memcpy(&ligne->SMSAutorise, &deux, 1);
  }
  const std::vector<String>& messages = MessagesEnDebug();
  const TBaseCouranteConversion courante(*B->Net);
  EXPECT_EQ(CorrigerCoordonneesSMSAutorise(*B->Xi), 2u);
  EXPECT_EQ(J, (Journal{"ModifierSMSAutorise " + T(avec) + " 1", "ModifierSMSAutorise " + T(sans) + " 0"}));
  EXPECT_EQ(messages, std::vector<String>{u"Coordonnées SMSAutorise corrigés : 2"});
}

TEST_F(Conversion, AFollowUpNamingTheFirstGuardianGetsItsSentLetterAndAFailingOneIsPassedOver) {
  auto* lettres = Ajouter<mc::IServiceLettreEnvoyeeQdr>(core::CreerRef<TLettres>(J));
  const Cardinal classe = Ligne(B->Xi->XiClasse(), [](as::TypeClasse& c) { c.Nom = decltype(c.Nom)(String(u"3A")); });
  const Cardinal eleve = Ligne(B->Xi->XiEleve(), [](as::TypeEleve& e) {
    e.Nom = u"DURAND";
    e.Prenom = u"Léa";
  });
  Ligne(B->Xi->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
    r.NumeroClasse = classe;
    r.NumeroEleve = eleve;
    r.DateDebut = 45900;
    r.DateFin = 46100;
  });
  const Cardinal pere = Ligne(B->Xi->XiResponsable(), [](sh::TypeResponsable& r) {
    r.Nom = u"Durand";
    r.Prenoms = u"Paul";
  });
  Ligne(B->Xi->XiRelationEleveResponsable(), [&](as::TypeRelationEleveResponsable& l) {
    l.NumeroEleve = eleve;
    l.NumeroResponsable = pere;
  });
  const Cardinal lt = Ligne(B->Xi->XiLettreType(), [](sh::TypeLettreType& l) {
    l.Libelle = u"Retard";
    l._GenreDestinataire = static_cast<Integer>(sh::TypeGenreIndividuMessage::GIM_Responsable);
  });
  const Cardinal retard = Ligne(B->Xi->XiRetard(), [&](sl::TypeRetard& r) { r.NumeroEleve = eleve; });
  Ligne(B->Xi->XiSuiviAbsenceRetard(), [&](sl::TypeSuiviAbsenceRetard& s) {
    s.GenreSuivi = sl::TypeGenreSuivi::SuiviRetard;
    s.NumeroElement = retard;
    s.NumeroLettreType = lt;
    s.Envoi.Date = 46001;
    s.Envoi.Interlocuteur = u"  M. PAUL DURAND ";
  });
  Ligne(B->Xi->XiSuiviAbsenceRetard(), [&](sl::TypeSuiviAbsenceRetard& s) {
    s.GenreSuivi = sl::TypeGenreSuivi::SuiviRetard;
    s.NumeroElement = retard;
    s.NumeroLettreType = lt;
    s.Envoi.Interlocuteur = u"Mme Martin";
  });
  const TBaseCouranteConversion courante(*B->Net);
  CreerLettresEnvoyeesDesSuivis(*B->Xi);
  ASSERT_EQ(J.size(), 1u) << "the interlocutor naming no guardian gets no letter";
  // The interlocutor is named as it was stored.
  EXPECT_EQ(J[0], "Creer 1   M. PAUL DURAND  " + T(pere) + " 2 DURAND Léa 3A " + T(eleve) + " 46001 Retard " + T(lt));
  lettres->Refuser = true;
  J.clear();
  EXPECT_NO_THROW(CreerLettresEnvoyeesDesSuivis(*B->Xi));
  EXPECT_EQ(J.size(), 1u);
}

TEST_F(Conversion, SubItemsAreBoundToTheirCompetenceAndTheEconomySubjectAndSTASeriesAreFixed) {
  auto* competences = B->Xi->XiCompetence();
  auto* sousItems = B->Xi->XiSousItem();
  const auto competence = [&](const String& AId) {
    return Ligne(competences, [&](sh::TypeCompetence& c) {
      c.IdCompetence = AId;
      c.Libelle = AId;
      c.Ordre = static_cast<Integer>(competences->NombreArticles()) + 1;
    });
  };
  const Cardinal ic1 = competence(u"IC1"), ic17 = competence(u"IC17");
  const auto sousItem = [&](const String& ACode) {
    return Ligne(sousItems, [&](sh::TypeSousItem& s) {
      s.Code = ACode;
      s.Libelle = ACode;
      s.IdSousItem = ACode;
      s.Ordre = static_cast<Integer>(sousItems->NombreArticles()) + 1;
    });
  };
  const Cardinal c14 = sousItem(u"C1.4"), c51 = sousItem(u"C5.1"), c42 = sousItem(u"C4.2");
  ASSERT_NE(c14 * c51 * c42, 0u);
  // Through the local services: a real base's rules apply.
  services::product::TProxiesServicesLocauxVlq locaux(B->Xi.get(), B->Net.get());
  B->Xi->SetListeProxies(&locaux);
  const TBaseCouranteConversion courante(*B->Net);
  CorrigerCompetencesSousItems(*B->Xi);
  EXPECT_EQ(sousItems->Get(c14).NumeroCompetence, ic1);
  EXPECT_EQ(sousItems->Get(c51).NumeroCompetence, ic17);
  EXPECT_EQ(sousItems->Get(c42).NumeroCompetence, 0u) << "IC12 does not exist";

  auto* metas = B->Xi->XiMetaMatiere();
  const Cardinal eco = Ligne(metas, [](sh::TypeMetaMatiere& m) {
    m.Libelle = decltype(m.Libelle)(String(u"ECONOMIE FAMILIALE ET SOCIALE"));
  });
  RenommerMatiereEconomieFamiliale(*B->Xi);
  EXPECT_EQ(String(metas->Get(eco).Libelle), u"PREVENTION SANTE ENVIRONNEMENT");

  using model::params::TypeBrevet;
  const auto serie = [&](TypeBrevet ASerie) {
    return Ligne(B->Xi->XiExamenScolaire(), [&](sh::TypeExamenScolaire& e) {
      e.Abreviation = decltype(e.Abreviation)(String(model::params::AbreviationsSerieBrevet[ASerie]));
      e.LibelleLong = decltype(e.LibelleLong)(String(model::params::LibellesLongsSerieBrevet[ASerie]));
    });
  };
  const Cardinal sta = serie(TypeBrevet::BrevetSTA), autre = serie(TypeBrevet::BrevetSCLV2_SANSOPTION);
  const Cardinal arts = Ligne(metas, [](sh::TypeMetaMatiere& m) {
    m.Libelle = decltype(m.Libelle)(String(u"HISTOIRE DES ARTS"));
  });
  auto* epreuves = B->Xi->XiRelationExamenScolaireMetaMatiere();
  const auto epreuve = [&](Cardinal AExamen) {
    return Ligne(epreuves, [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = AExamen;
      r.NumeroMetaMatiere = arts;
      r.Ordre = 12;
    });
  };
  const Cardinal dansSta = epreuve(sta), ailleurs = epreuve(autre);
  MettreAJourSerieSTA(*B->Xi);
  EXPECT_EQ(epreuves->Get(dansSta).Ordre, 11u);
  EXPECT_EQ(epreuves->Get(ailleurs).Ordre, 12u);
  B->Xi->SetListeProxies(&Liste);
}

TEST_F(Conversion, TheSelfAssessmentCompetenceIsCreatedUnderTheAutonomyElementOnlyWhenThatElementExists) {
  services::product::TProxiesServicesLocauxVlq locaux(B->Xi.get(), B->Net.get());
  B->Xi->SetListeProxies(&locaux);
  const TBaseCouranteConversion courante(*B->Net);
  auto* competences = B->Xi->XiCompetence();
  auto* elements = B->Xi->XiElementPilierDeCompetence();
  Ligne(B->Xi->XiPilierDeCompetence(), [](sh::TypePilierDeCompetence& p) {
    p.Code = u"AUTOINI";
    p.Libelle = u"Autonomie et initiative";
  });
  Ligne(B->Xi->XiPalier(), [](sh::TypePalier& p) {
    p.Code = sh::kCodePalierCollege;
    p.Libelle = u"Collège";
  });
  const Cardinal pilier = B->Xi->XiPilierDeCompetence()->GetNumeroAutonomieEtInitiative();
  const Cardinal college = B->Xi->XiPalier()->GetNumeroPalierCollege();
  ASSERT_NE(pilier, 0u);
  ASSERT_NE(college, 0u);
  // Without the element of order 1 nothing is made.
  for (Cardinal e : elements->NumerosArticles())
    if (elements->Get(e).NumeroPilierDeCompetence == pilier && elements->Get(e).NumeroPalier == college &&
        elements->Get(e).Ordre == 1)
      for (Cardinal c : competences->NumeroArticlesSelonOrdreDElementPilier(e)) competences->DetruireArticle(c);
  const Cardinal element = elements->NumeroArticleDePilierPalierEtOrdre(pilier, college, 1);
  if (element != 0) elements->DetruireArticle(element);
  CreerCompetenceAutoEvaluationManquante(*B->Xi);
  EXPECT_EQ(competences->NumeroArticleDIdCompetence(u"2010AI1-3"), 0u);

  const Cardinal nouveau = Ligne(elements, [&](sh::TypeElementPilierDeCompetence& e) {
    e.NumeroPilierDeCompetence = pilier;
    e.NumeroPalier = college;
    e.Ordre = 1;
    e.Libelle = u"Élément";
  });
  CreerCompetenceAutoEvaluationManquante(*B->Xi);
  const Cardinal creee = competences->NumeroArticleDIdCompetence(u"2010AI1-3");
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(competences->Get(creee).NumeroElementPilierDeCompetence, nouveau);
  EXPECT_EQ(competences->Get(creee).Libelle,
            u"Savoir s\u2019autoévaluer et être capable de décrire ses intérêts, ses compétences et ses acquis");
  B->Xi->SetListeProxies(&Liste);
}

struct TMetaMatieres : TEspion<mc::IServiceMetaMatiere, mc::TServiceMetaMatiereNul> {
  using TEspion::TEspion;
  R ModifierPilierDeCompetence(Cardinal N, Cardinal APilier) override {
    return Noter("ModifierPilierDeCompetence " + T(N) + " " + T(APilier));
  }
};

// A subject without meta-subject is attached to the one of its label, in a
// conversion only; the empty subject is left alone.
TEST_F(Conversion, ASubjectWithoutMetaSubjectIsAttachedToTheOneOfItsLabelOnlyInAConversion) {
  Ajouter<mc::IServiceMatiere>(core::CreerRef<TMatieres>(J));
  Ajouter<mc::IServiceMetaMatiere>(core::CreerRef<TMetaMatieres>(J));
  auto* matieres = B->Xi->XiMatiere();
  matieres->SetNumeroArticleVide(
      Ligne(matieres, [](sh::TypeMatiere& m) { m.Libelle = decltype(m.Libelle)(String(u" ")); }));
  const Cardinal meta = Ligne(B->Xi->XiMetaMatiere(),
                              [](sh::TypeMetaMatiere& m) { m.Libelle = decltype(m.Libelle)(String(u"GEOGRAPHIE")); });
  const Cardinal matiere = Ligne(matieres, [](sh::TypeMatiere& m) {
    m.Libelle = decltype(m.Libelle)(String(u"GEOGRAPHIE"));
    m.CouleurMatiere = 255;
  });
  Convertir(TypeVersion(12, 0, 0, 17), false);
  EXPECT_EQ(Lignes("ModifierMetaMatiere"), std::vector<std::string>{});
  Convertir(TypeVersion(11, 0, 0, 13), true);
  EXPECT_EQ(Lignes("ModifierMetaMatiere"),
            std::vector<std::string>{"ModifierMetaMatiere " + T(matiere) + " " + T(meta)});
}

TEST_F(Conversion, APillarSubjectNamedLikeABuiltInExamSubjectTakesItsPillar) {
  Ajouter<mc::IServiceMetaMatiere>(core::CreerRef<TMetaMatieres>(J));
  const auto& libelles = model::params::LibellesMetaMatiereBrevet.Valeurs;
  const auto i = static_cast<std::size_t>(std::find_if(libelles.begin(), libelles.end(),
                                                       [](const char16_t* L) { return String(L) == u"B2I"; }) -
                                          libelles.begin());
  ASSERT_LT(i, libelles.size());
  const Cardinal pilier = Ligne(B->Xi->XiPilierDeCompetence(), [&](sh::TypePilierDeCompetence& p) {
    p.Code = model::params::PiliersMetaMatiereBrevet.Valeurs[i];
    p.Libelle = u"Pilier";
  });
  auto* metas = B->Xi->XiMetaMatiere();
  const Cardinal b2i = Ligne(metas, [](sh::TypeMetaMatiere& m) { m.Libelle = decltype(m.Libelle)(String(u"b2i")); });
  Ligne(metas, [](sh::TypeMetaMatiere& m) { m.Libelle = decltype(m.Libelle)(String(u"ATELIER")); });
  const TBaseCouranteConversion courante(*B->Net);
  AssocierMetaMatieresAuxPiliers(*B->Xi);
  EXPECT_EQ(J, (Journal{"ModifierPilierDeCompetence " + T(b2i) + " " + T(pilier)}));
}

struct TPeriodesServices : TEspion<mc::IServiceRelationPeriodeNotationService, mc::TServiceRelationPeriodeNotationServiceNul> {
  TPeriodesServices(Journal& J, as::TXiRelationPeriodeNotationService* ATable) : TEspion(J), Table(ATable) {}
  as::TXiRelationPeriodeNotationService* Table;
  R ModifierPeriodeActive(Cardinal N, bool A) override {
    auto r = Table->Get(N);
    r.PeriodeActive = A;
    Table->ModifierArticle(N, r);
    return Noter("ModifierPeriodeActive " + T(N) + " " + T(A));
  }
};

TEST_F(Conversion, ASubServiceActivatesItsParentAndACoTaughtServiceItsSubServicesInTheirActivePeriodsOnly) {
  auto* relations = B->Xi->XiRelationPeriodeNotationService();
  Ajouter<mc::IServiceRelationPeriodeNotationService>(core::CreerRef<TPeriodesServices>(J, relations));
  auto* periodes = B->Xi->XiPeriodeNotation();
  const auto periode = [&](const String& ALibelle) {
    return Ligne(periodes, [&](as::TypePeriodeNotation& p) { p.Libelle = as::TypeChaineCourte20(ALibelle); });
  };
  const Cardinal p1 = periode(u"P1"), p2 = periode(u"P2");
  auto* services = B->Xi->XiService();
  // One teacher per service: a subject has one service per class, group and teacher.
  const auto prof = [&] {
    const String nom = u"PROF" + String(1, char16_t(u'A' + B->Xi->XiProfesseur()->NombreArticles()));
    return Ligne(B->Xi->XiProfesseur(), [&](sh::TypeProfesseur& p) { p.Nom = nom; });
  };
  const Cardinal francais = Ligne(B->Xi->XiMatiere(), [](sh::TypeMatiere& m) {
    m.Code = u"FR";
    m.Libelle = u"FRANCAIS";
  });
  const Cardinal oral = Ligne(B->Xi->XiSousMatiere(), [&](as::TypeSousMatiere& m) {
    m.NumeroMatiereMere = francais;
    m.Libelle = as::TypeChaineCourte20(String(u"ORAL"));
  });
  // A subject service is its own parent; a sub-service names its subject's.
  const auto matiere = [&](bool ACoEnseignement) {
    const Cardinal n = Ligne(services, [&](as::TypeService& s) {
      s.GenreService = as::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = francais;
      s.NumeroProfesseur = prof();
      s.EstEnCoEnseignement = ACoEnseignement;
    });
    auto r = services->Get(n);
    r.IdentServicePere = r.Ident;
    services->ModifierArticle(n, r);
    return n;
  };
  const auto sousService = [&](Cardinal APere) {
    return Ligne(services, [&](as::TypeService& s) {
      s.GenreService = as::TypeGenreService::GS_SousMatiere;
      s.NumeroMatiere = oral;
      s.NumeroProfesseur = prof();
      s.IdentServicePere = services->Get(APere).Ident;
    });
  };
  const auto ligne = [&](Cardinal AService, Cardinal APeriode, bool AActive) {
    return Ligne(relations, [&](as::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = AService;
      r.NumeroPeriodeNotation = APeriode;
      r.PeriodeActive = AActive;
    });
  };
  const Cardinal pere = matiere(false), fils = sousService(pere);
  const Cardinal perep1 = ligne(pere, p1, false), perep2 = ligne(pere, p2, false);
  ligne(fils, p1, true);
  ligne(fils, p2, false);
  const Cardinal co = matiere(true), co1 = sousService(co), co2 = sousService(co);
  ligne(co, p1, true);
  ligne(co, p2, false);
  const Cardinal co1p1 = ligne(co1, p1, false), co1p2 = ligne(co1, p2, false);
  ligne(co2, p1, true);
  // A sub-service of a service taught alone does not follow its parent.
  const Cardinal seul = matiere(false), seul1 = sousService(seul);
  ligne(seul, p1, true);
  const Cardinal seul1p1 = ligne(seul1, p1, false);

  const std::vector<String>& messages = MessagesEnDebug();
  const TBaseCouranteConversion courante(*B->Net);
  EXPECT_EQ(ActiverPeriodesServices(*B->Xi), 2u);
  EXPECT_EQ(J, (Journal{"ModifierPeriodeActive " + T(perep1) + " 1", "ModifierPeriodeActive " + T(co1p1) + " 1"}));
  EXPECT_FALSE(relations->Get(perep2).PeriodeActive);
  EXPECT_FALSE(relations->Get(co1p2).PeriodeActive);
  EXPECT_FALSE(relations->Get(seul1p1).PeriodeActive);
  EXPECT_EQ(messages, std::vector<String>{u"Periodes activées sur les services  2"});
  // Once consistent, nothing is left to activate.
  J.clear();
  EXPECT_EQ(ActiverPeriodesServices(*B->Xi), 0u);
  EXPECT_TRUE(J.empty());
}

struct TCivilites : TEspion<mc::IServiceCivilite, mc::TServiceCiviliteNul> {
  using TEspion::TEspion;
  R Supprimer(Cardinal N) override { return Noter("SupprimerCivilite " + T(N)); }
};
struct TNiveaux : TEspion<mc::IServiceNiveau, mc::TServiceNiveauNul> {
  using TEspion::TEspion;
  R Supprimer(Cardinal N) override { return Noter("SupprimerNiveau " + T(N)); }
};

TEST_F(Conversion, TheOldEmptyCivilityAndLevelAreDeletedBelow12_0_0_0Only) {
  Ajouter<mc::IServiceCivilite>(core::CreerRef<TCivilites>(J));
  Ajouter<mc::IServiceNiveau>(core::CreerRef<TNiveaux>(J));
  auto* civilites = B->Xi->XiCivilite();
  Ligne(civilites, [](sh::TypeCivilite& c) { c.Nom = u"M."; });
  const Cardinal civiliteVide = Ligne(civilites, [](sh::TypeCivilite& c) { c.Nom = u""; });
  auto* niveaux = B->Xi->XiNiveau();
  Ligne(niveaux, [](sh::TypeNiveau& n) { n.Libelle = u"3EME"; });
  const Cardinal niveauVide = Ligne(niveaux, [](sh::TypeNiveau& n) { n.Libelle = u""; });
  Ligne(niveaux, [](sh::TypeNiveau& n) { n.Libelle = u"4EME"; });
  const TBaseCouranteConversion courante(*B->Net);
  EXPECT_EQ(NumeroAncienNiveauVide(*B->Xi), niveauVide);
  for (const auto& [version, attendu] :
       {std::pair{TypeVersion(11, 0, 0, 20), Journal{"SupprimerCivilite " + T(civiliteVide), "SupprimerNiveau " + T(niveauVide)}},
        std::pair{TypeVersion(12, 0, 0, 0), Journal{}}}) {
    SCOPED_TRACE(platform::U8(version.VersChaine(4)));
    J.clear();
    AppliquerCorrectionsSelonVersion(version, *B->Net);
    std::vector<std::string> vides;
    for (const auto& l : J)
      if (l.rfind("SupprimerCivilite ", 0) == 0 || l.rfind("SupprimerNiveau ", 0) == 0) vides.push_back(l);
    EXPECT_EQ(vides, attendu);
  }
}

struct TMetaMatieresEleves : TEspion<mc::IServiceRelationMetaMatiereEleve, mc::TServiceRelationMetaMatiereEleveNul> {
  using TEspion::TEspion;
  R CreerTableauPourTableauEleve(const core::TCardinalDynArray& AEleves, Cardinal AMeta, Cardinal AMatiere,
                                 objectdb::TypeOptionOperationTableau AOption) override {
    std::string l = "CreerTableauPourTableauEleve";
    for (Cardinal e : AEleves) l += " " + T(e);
    return Noter(l + " / " + T(AMeta) + " " + T(AMatiere) + " " + T(static_cast<Cardinal>(AOption)));
  }
};

TEST_F(Conversion, BelowElevenTheStudentsOfEachExamGetTheirLinkToEachSubjectOfItsTests) {
  Ajouter<mc::IServiceRelationMetaMatiereEleve>(core::CreerRef<TMetaMatieresEleves>(J));
  const auto examen = [&](const String& AAbreviation) {
    return Ligne(B->Xi->XiExamenScolaire(), [&](sh::TypeExamenScolaire& e) {
      e.Abreviation = decltype(e.Abreviation)(AAbreviation);
    });
  };
  const Cardinal brevet = examen(u"B1"), autre = examen(u"B2"), vide = examen(u"B3");
  const auto meta = [&](const String& ALibelle) {
    return Ligne(B->Xi->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) { m.Libelle = decltype(m.Libelle)(ALibelle); });
  };
  const Cardinal francais = meta(u"FRANCAIS"), arts = meta(u"ARTS");
  const auto matiere = [&](const String& ACode, Cardinal AMeta) {
    return Ligne(B->Xi->XiMatiere(), [&](sh::TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
      m.NumeroMetaMatiere = AMeta;
    });
  };
  const Cardinal fr = matiere(u"FR", francais), lettres = matiere(u"LET", francais);
  matiere(u"SANS", 0);
  matiere(u"ART", arts);
  for (const Cardinal e : {brevet, autre, vide})
    Ligne(B->Xi->XiRelationExamenScolaireMetaMatiere(), [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = e;
      r.NumeroMetaMatiere = francais;
    });
  const auto eleve = [&](const String& ANom, Cardinal AExamen) {
    return Ligne(B->Xi->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = ANom;
      e.NumeroExamenScolaire = AExamen;
    });
  };
  const Cardinal a = eleve(u"A", brevet), b = eleve(u"B", autre), c = eleve(u"C", brevet);
  eleve(u"D", 0);
  const std::string fin = " " + T(static_cast<Cardinal>(objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  const Journal attendu{"CreerTableauPourTableauEleve " + T(a) + " " + T(c) + " / " + T(francais) + " " + T(fr) + fin,
                        "CreerTableauPourTableauEleve " + T(b) + " / " + T(francais) + " " + T(fr) + fin,
                        "CreerTableauPourTableauEleve " + T(a) + " " + T(c) + " / " + T(francais) + " " + T(lettres) + fin,
                        "CreerTableauPourTableauEleve " + T(b) + " / " + T(francais) + " " + T(lettres) + fin};
  for (const auto& [version, lignes] : {std::pair{TypeVersion(10, 5, 0, 0), attendu}, std::pair{TypeVersion(11, 0, 0, 0), Journal{}}}) {
    SCOPED_TRACE(platform::U8(version.VersChaine(4)));
    J.clear();
    AppliquerCorrectionsSelonVersion(version, *B->Net);
    EXPECT_EQ(Lignes("CreerTableauPourTableauEleve"), lignes);
  }
}

class Brevet2011 : public Conversion {
 protected:
  using TypeBrevet = model::params::TypeBrevet;
  using O = sh::TypeOrigineCreationMetaMatiere;
  void SetUp() override {
    Conversion::SetUp();
    for (const auto s : {TypeBrevet::BrevetSCLV2_LATIN, TypeBrevet::BrevetSCLV2_HISTOIRE_DES_ARTS,
                         TypeBrevet::BrevetSCLV2_SANSOPTION, TypeBrevet::BrevetSCDPRO_HISTOIRE_DES_ARTS,
                         TypeBrevet::BrevetSCDPRO_SANSOPTION})
      Series[static_cast<std::size_t>(s)] = Ligne(B->Xi->XiExamenScolaire(), [&](sh::TypeExamenScolaire& e) {
        e.Abreviation = decltype(e.Abreviation)(String(model::params::AbreviationsSerieBrevet[s]));
        e.LibelleLong = decltype(e.LibelleLong)(String(model::params::LibellesLongsSerieBrevet[s]));
      });
    Utilisateur = Ligne(B->Xi->XiExamenScolaire(), [](sh::TypeExamenScolaire& e) {
      e.Abreviation = decltype(e.Abreviation)(String(u"MAISON"));
    });
    const auto meta = [&](O AOrigine, const String& ALibelle) {
      return Ligne(B->Xi->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) {
        m.OrigineCreation = AOrigine;
        m.Libelle = decltype(m.Libelle)(ALibelle);
      });
    };
    Francais = meta(O::OCMM_Pre_Francais, u"FRANCAIS");
    Arts = meta(O::OCMM_Pre_HistoireDesArts, u"Histoire des arts");
    Locaux = std::make_unique<services::product::TProxiesServicesLocauxVlq>(B->Xi.get(), B->Net.get());
    B->Xi->SetListeProxies(Locaux.get());
  }
  void TearDown() override {
    B->Xi->SetListeProxies(&Liste);
    Conversion::TearDown();
  }
  Cardinal Serie(TypeBrevet ASerie) const { return Series[static_cast<std::size_t>(ASerie)]; }
  Cardinal Epreuve(Cardinal AExamen, Cardinal AMeta, core::Word ACoefficient) {
    return Ligne(B->Xi->XiRelationExamenScolaireMetaMatiere(), [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = AExamen;
      r.NumeroMetaMatiere = AMeta;
      r.Ordre = 3;
      r.Coefficient = ACoefficient;
    });
  }
  Cardinal Eleve(Cardinal AExamen) {
    const String nom = u"ELEVE" + String(1, char16_t(u'A' + B->Xi->XiEleve()->NombreArticles()));
    return Ligne(B->Xi->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = nom;
      e.NumeroExamenScolaire = AExamen;
    });
  }
  // The (exam, meta-subject) pairs of the test rows and their coefficients.
  std::vector<std::string> Epreuves() const {
    std::vector<std::string> r;
    auto* t = B->Xi->XiRelationExamenScolaireMetaMatiere();
    for (Cardinal n : t->NumerosArticles()) {
      const auto* e = t->Lire(n);
      r.push_back(T(e->NumeroExamenScolaire) + "/" + T(e->NumeroMetaMatiere) + " " + T(e->Ordre) + " " +
                  T(String(e->CodeEpreuve)) + " " + T(Cardinal{e->Coefficient}));
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Locaux;
  std::array<Cardinal, model::params::kNombreSeriesBrevet> Series{};
  Cardinal Utilisateur = 0, Francais = 0, Arts = 0;
};

TEST_F(Brevet2011, TheOptionSeriesStudentsMoveAndTheExamTestsAreRebuiltFromTheDefinition) {
  const Cardinal latin = Serie(TypeBrevet::BrevetSCLV2_LATIN);
  Epreuve(latin, Arts, 256);
  Epreuve(Utilisateur, Francais, 768);
  const Cardinal lv2Arts = Eleve(Serie(TypeBrevet::BrevetSCLV2_HISTOIRE_DES_ARTS)),
                 dproArts = Eleve(Serie(TypeBrevet::BrevetSCDPRO_HISTOIRE_DES_ARTS)), enLatin = Eleve(latin);
  const TBaseCouranteConversion courante(*B->Net);
  ASSERT_FALSE(business::assessment::TRelationExamenScolaireMetaMatiere::HistoireDesArtsDansSerieCollegeLV2EstConformeBrevet2011());
  MettreAJourBrevet2011(*B->Xi);
  auto* eleves = B->Xi->XiEleve();
  EXPECT_EQ(eleves->Get(lv2Arts).NumeroExamenScolaire, Serie(TypeBrevet::BrevetSCLV2_SANSOPTION));
  EXPECT_EQ(eleves->Get(dproArts).NumeroExamenScolaire, Serie(TypeBrevet::BrevetSCDPRO_SANSOPTION));
  EXPECT_EQ(eleves->Get(enLatin).NumeroExamenScolaire, latin);
  // Only the built-in tests of the series and meta-subjects present are
  // left, as the definition gives them; the user's exam lost its test.
  namespace mp = model::params;
  mp::TypeTableauEpreuveBrevet definition{};
  mp::TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(definition);
  std::vector<std::string> attendues;
  for (const auto s : {TypeBrevet::BrevetSCLV2_LATIN, TypeBrevet::BrevetSCLV2_SANSOPTION, TypeBrevet::BrevetSCDPRO_SANSOPTION})
    for (const auto& [m, meta] : {std::pair{mp::TypeEnumereMetaMatiereBrevet::Francais, Francais},
                                  std::pair{mp::TypeEnumereMetaMatiereBrevet::Histoire_Des_Arts, Arts}}) {
      const auto& e = definition[m][s];
      if (e.Ordre != 0)
        attendues.push_back(T(Serie(s)) + "/" + T(meta) + " " + T(e.Ordre) + " " + T(String(e.Code)) + " " +
                            T(Cardinal{e.Coefficient}));
    }
  std::sort(attendues.begin(), attendues.end());
  ASSERT_EQ(attendues.size(), 6u);
  EXPECT_EQ(Epreuves(), attendues);
  EXPECT_TRUE(business::assessment::TRelationExamenScolaireMetaMatiere::HistoireDesArtsDansSerieCollegeLV2EstConformeBrevet2011());
  EXPECT_EQ(String(B->Xi->XiMetaMatiere()->Get(Arts).Libelle), u"HISTOIRE DES ARTS");
}

TEST_F(Brevet2011, AnEndOfLoadUpdatesTheExamBelow12_0_0_13OrWhenTheHistoryOfArtsTestIsNotThe2011One) {
  const Cardinal latin = Serie(TypeBrevet::BrevetSCLV2_LATIN);
  const struct {
    TypeVersion Version;
    core::Word Coefficient;
    bool MiseAJour;
  } cas[] = {{TypeVersion(12, 0, 0, 17), 512, false}, {TypeVersion(12, 0, 0, 17), 256, true}, {TypeVersion(12, 0, 0, 12), 512, true},
             {TypeVersion(12, 0, 0, 13), 512, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Version.VersChaine(4)) + " coefficient " + T(Cardinal{c.Coefficient}));
    auto* epreuves = B->Xi->XiRelationExamenScolaireMetaMatiere();
    for (Cardinal n : epreuves->NumerosArticles()) epreuves->DetruireArticle(n);
    Epreuve(latin, Arts, c.Coefficient);
    Epreuve(Utilisateur, Francais, 768);
    TraiterApresChargementSelonVersion(c.Version, *B->Net);
    // The user's exam keeps its test unless the exam was rebuilt (the
    // freed row numbers are given to the rebuilt tests).
    EXPECT_EQ(epreuves->NumeroArticleDExamenScolaireEtMetaMatiere(Utilisateur, Francais) == 0, c.MiseAJour);
  }
}

// ---- after the user's settings ----

TEST_F(Conversion, AMainTeacherReachingOtherServicesGetsHisClassAndEveryClass) {
  auto* profs = B->Xi->XiProfesseur();
  const Cardinal profil = Ligne(B->Xi->XiAutorisationProfesseur(), [](sh::TypeAutorisationProfesseur& a) {
    a.Libelle = u"Tout";
    a.AutModeEnseignant.AccesServiceAutreProfs = true;
  });
  const Cardinal prof = Ligne(profs, [&](sh::TypeProfesseur& p) {
    p.Nom = u"MARTIN";
    p.NumeroAutorisation = profil;
  });
  const Cardinal a = Ligne(B->Xi->XiClasse(), [&](as::TypeClasse& c) {
    c.Nom = decltype(c.Nom)(String(u"A"));
    c.NumeroProfPrincipal = prof;
  });
  const Cardinal b = Ligne(B->Xi->XiClasse(), [](as::TypeClasse& c) { c.Nom = decltype(c.Nom)(String(u"B")); });
  const TBaseCouranteConversion courante(*B->Net);
  auto& selection = business::people::SelectionProfesseurConnecte();
  business::assessment::ChangerProfesseurCourant(prof);
  ApresLectureInfosUtilisateur(false);
  EXPECT_TRUE(selection.Classes.count(a));
  EXPECT_TRUE(selection.Classes.count(b));
  // With the flag the main-teacher condition holds: no class is added.
  ApresLectureInfosUtilisateur(true);
  EXPECT_TRUE(selection.Classes.empty());
  // Nobody connected: the selection is left alone.
  business::assessment::ChangerProfesseurCourant(1);
  selection.Classes = {a};
  ApresLectureInfosUtilisateur(false);
  EXPECT_EQ(selection.Classes, std::set<Cardinal>{a});
}

TEST(NomFinal, AConvertedBaseHasNoDefaultFinalName) {
  String texte = u"x";
  NomFichierFinalParDefaut(u"ecole.vlq", texte);
  EXPECT_TRUE(texte.empty());
}

// ---- whole loads from files ----

class ChargementFichier : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!FDossier.empty()) std::filesystem::remove_all(FDossier);
  }
  std::filesystem::path Fichier(const std::string& ANom) {
    if (FDossier.empty()) {
      FDossier = std::filesystem::temp_directory_path() / ("conversion-" + platform::Guid::Nouveau().EnTexte());
      std::filesystem::create_directories(FDossier);
    }
    return FDossier / ANom;
  }
  std::filesystem::path FDossier;
};

// A base written at AVersion with an establishment whose every name is
// blank, the last establishment of a student.
void EcrireAvecEtablissementVide(const std::filesystem::path& AFichier, const TypeVersion& AVersion, Cardinal& AEleve) {
  auto b = essai::BaseClientServeur();
  b->Net->SetVersionEcriture(AVersion);
  ASSERT_FALSE(b->Net->CreerBaseMemoire(false));
  const Cardinal vide = Ligne(b->Xi->XiEtablissement(), [](sh::TypeEtablissement& e) {
    e.Nom = u" ";
    e.Utilisation = {sh::TypeUtilisationEtablissement::UE_Eleve};
  });
  AEleve = Ligne(b->Xi->XiEleve(), [&](as::TypeEleve& e) {
    e.Nom = u"A";
    e.DernierEtablissement = vide;
  });
  Ligne(b->Xi->XiMetaMatiere(), [](sh::TypeMetaMatiere& m) {
    m.Libelle = decltype(m.Libelle)(String(u"ECONOMIE FAMILIALE ET SOCIALE"));
  });
  ASSERT_FALSE(b->Net->CreerFichiersBase(platform::DepuisChemin(AFichier)));
  b->Net->FermerBase();
}

TEST_F(ChargementFichier, AnEarlierReleaseFileOpensConvertedItsBlankEstablishmentGoingBelow12_0_0_14Only) {
  // The first two convert (below 12.0.0.15 the economy subject is renamed
  // at the end of the load); the program's own version does not.
  const TypeVersion programme = essai::BaseClientServeur()->Net->GetVersionEcriture();
  ASSERT_TRUE(TypeVersion(12, 0, 0, 14).InferieurA(programme));
  const struct {
    TypeVersion Version;
    bool Supprime;
    bool Renomme;
  } cas[] = {{TypeVersion(12, 0, 0, 13), true, true},
             {TypeVersion(12, 0, 0, 14), false, true},
             {programme, false, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Version.VersChaine(4)));
    const auto fichier = Fichier("ecole" + std::to_string(c.Version.NoSousRelease) + ".vlq");
    Cardinal eleve = 0;
    EcrireAvecEtablissementVide(fichier, c.Version, eleve);
    auto b = essai::BaseClientServeur();
    services::product::TProxiesServicesLocauxVlq locaux(b->Xi.get(), b->Net.get());
    b->Xi->SetListeProxies(&locaux);
    ASSERT_FALSE(b->Net->LireBaseDepuisFichiers(platform::DepuisChemin(fichier)));
    EXPECT_TRUE(b->Net->GetVersionLue().EgalA(c.Version));
    EXPECT_FALSE(b->Net->EnConversion()) << "the conversion ends with the load";
    auto* etablissements = b->Xi->XiEtablissement();
    Cardinal vides = 0;
    for (Cardinal n : etablissements->NumerosArticles()) vides += etablissements->Get(n).Nom.find_first_not_of(u' ') == String::npos;
    EXPECT_EQ(vides, c.Supprime ? 0u : 1u);
    const auto* e = b->Xi->XiEleve()->Lire(eleve);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->DernierEtablissement == 0, c.Supprime);
    auto* metas = b->Xi->XiMetaMatiere();
    EXPECT_EQ(metas->TrouverNumeroDeLibelle(u"ECONOMIE FAMILIALE ET SOCIALE", false) != 0, !c.Renomme);
    if (c.Renomme) EXPECT_NE(metas->TrouverNumeroDeLibelle(u"PREVENTION SANTE ENVIRONNEMENT", false), 0u);
    b->Xi->SetListeProxies(nullptr);
    b->Net->FermerBase();
  }
}

}  // namespace
}  // namespace basefiles::conversionbase_test
