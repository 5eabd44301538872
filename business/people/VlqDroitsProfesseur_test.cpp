#include "business/people/VlqDroitsProfesseur.h"

#include <gtest/gtest.h>

#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "core/DictionnaireExtensions.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/GestionUtilisateurConnecte.h"

namespace business::people::vlq_droits_professeur_test {
namespace {

using essai::Ligne;
using model::shared::TypeAutorisationGroupe;
using model::shared::TypeAutorisationProfesseur;
using model::shared::TypeProfesseur;

TypeDroits Bits(std::initializer_list<std::pair<int, int>> AIntervalles) {
  TypeDroits r;
  for (const auto& [a, b] : AIntervalles) r = r + model::shared::DroitsDe(a, b);
  return r;
}

class Droits : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(model::shared::IGestionUtilisateurConnecte::IID);
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  // A school year of exactly ASemaines weeks.
  void Annee(core::Integer ASemaines) {
    auto& annee = *Base->ParametresAnnee();
    annee.SetPremiereEtDerniereDate(essai::kPremiere, essai::kPremiere + 7.0 * ASemaines, true);
    annee.SetPremiereEtDerniereDate(essai::kPremiere, annee.DateDebutPremiereSemaine() + 7.0 * (ASemaines - 1) + 3, true);
    ASSERT_EQ(NombreSemainesAnneeScolaire(), ASemaines);
  }
  // The connected-user manager over the users base, connected as ALogin.
  void Connecter(const String& ALogin) {
    auto gestion = core::CreerRef<model::shared::TGestionUtilisateurConnecte>();
    gestion->SetBaseUtilisateurs(&Uti);
    gestion->SetValeurLogin(ALogin);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(model::shared::IGestionUtilisateurConnecte::IID);
    core::TSingletonDictionnaireExtensions::AjouterExtension(model::shared::IGestionUtilisateurConnecte::IID,
                                                             static_cast<core::IInterface*>(gestion.Get()));
    InstallerBaseUtilisateurs(&Uti);
  }
  Cardinal Groupe(TypeAutorisationGroupe AAutorisation, const TypeDroits& ADroits) {
    return Ligne(Uti.XiGroupeUtilisateurs(), [&](model::shared::TypeGroupeUtilisateurs& g) {
      g.Autorisations = AAutorisation;
      g.Droits = ADroits;
    });
  }
  // A user of the single profile, in AGroupe when not 0.
  Cardinal Utilisateur(const String& ALogin, Cardinal AGroupe) {
    const Cardinal u = Ligne(Uti.XiUtilisateur(), [&](model::shared::TypeUtilisateur& x) {
      x.NomUtilisateur = ALogin;
      x.Login = core::ChaineVersLoginCrypte(ALogin);
    });
    if (AGroupe)
      Ligne(Uti.XiAffectationUtilisateur(), [&](model::shared::TypeAffectationUtilisateur& a) {
        a.NumeroProfilServeur = Profil;
        a.NumeroGroupeUtilisateurs = AGroupe;
        a.NumeroUtilisateur = u;
      });
    return u;
  }
  void SetUp() override {
    TFixtureBase::SetUp();
    Profil = Ligne(Uti.XiProfilServeur(), [](model::shared::TypeProfilServeur& p) { p.Nom = u"MonoProfil"; });
    // Teacher 1 is the empty teacher, as in every base.
    Base->XiProfesseur()->SetNumeroArticleVide(Ligne(Base->XiProfesseur(), [](TypeProfesseur&) {}));
    Uti.XiProfilServeur()->FNumeroMonoProfil = Profil;
  }
  template <class F>
  Cardinal Profil1(F ARemplir) {
    return Ligne(Base->XiAutorisationProfesseur(), [&](TypeAutorisationProfesseur& a) {
      a.Libelle = u"Profil";
      ARemplir(a);
    });
  }
  Cardinal Prof(const String& ANom, Cardinal AProfil) {
    return Ligne(Base->XiProfesseur(), [&](TypeProfesseur& p) {
      p.Nom = decltype(p.Nom)(ANom);
      p.NumeroAutorisation = AProfil;
    });
  }

  model::shared::TBaseXiUtilisateurs Uti{0, model::shared::TypeModeBaseUtilisateur::modeCli};
  Cardinal Profil = 0;
};

// The record's bytes and the rights they hold, as runs.
struct TPlageEssai {
  int Octet, Dernier, Bit;
};
const TPlageEssai kPlagesEssai[] = {
    {0, 0, 44},     {1, 1, 43},      {2, 2, 162},     {3, 3, 45},     {4, 4, 163},     {5, 5, 3},       {6, 6, 2},
    {7, 7, 4},      {8, 9, 46},      {10, 10, 140},   {11, 11, 1},    {12, 33, 5},     {34, 36, 31},    {37, 37, 27},
    {38, 38, 34},   {39, 41, 28},    {42, 49, 35},    {50, 52, 220},  {64, 69, 141},   {70, 71, 48},    {72, 72, 81},
    {73, 74, 50},   {75, 89, 147},   {90, 90, 164},   {91, 113, 52},  {114, 116, 82},  {117, 118, 75},  {119, 123, 85},
    {124, 127, 77}, {128, 128, 165}, {129, 130, 90},  {131, 131, 235}, {132, 132, 166}, {133, 133, 92}, {134, 134, 167},
    {135, 138, 93},
};

TEST_F(Droits, EveryOneOfTheRightsSurvivesTheSetAndBackAtItsByte) {
  TypeDroits tous;
  int nombre = 0;
  for (const TPlageEssai& p : kPlagesEssai)
    for (int o = p.Octet; o <= p.Dernier; ++o) {
      const Byte bit = static_cast<Byte>(p.Bit + o - p.Octet);
      TypeDroitsGroupe d;
      ASSERT_NE(d.Octet(o), nullptr) << o;
      *d.Octet(o) = true;
      TypeDroits ensemble;
      DroitsVersEnsemble(d, ensemble);
      EXPECT_EQ(ensemble, TypeDroits({bit})) << "byte " << o;
      TypeDroitsGroupe retour;
      EnsembleVersDroits(ensemble, retour);
      EXPECT_EQ(retour, d) << "bit " << int(bit);
      EXPECT_TRUE(retour.Droit(bit));
      EXPECT_EQ(OctetDuDroit(bit), o);
      EXPECT_EQ(DroitDeLOctet(o), bit);
      tous.Inclure(bit);
      ++nombre;
    }
  EXPECT_EQ(nombre, 128);
  EXPECT_EQ(tous, Bits({{1, 96}, {140, 167}, {220, 222}, {235, 235}}));
  // The bytes between the two runs and after them hold nothing.
  for (int o : {53, 55, 56, 63, 139, 143, 144, -1}) EXPECT_EQ(TypeDroitsGroupe{}.Octet(o), nullptr) << o;
  EXPECT_EQ(OctetDuDroit(0), -1);
  EXPECT_EQ(OctetDuDroit(223), -1);

  std::vector<Byte> octets{1, 2, 3};
  AutorisationsEnTableauOctets(tous, octets);
  ASSERT_EQ(octets.size(), 32u);
  EXPECT_EQ(octets[0], 0xFE);  // bits 1 to 7
  TypeDroits relu;
  TableauOctetsEnAutorisations(octets, relu);
  EXPECT_EQ(relu, tous);
  TableauOctetsEnAutorisations({0x02}, relu);  // a short array: the rest reads as 0
  EXPECT_EQ(relu, TypeDroits({1}));
}

TEST_F(Droits, WeekCountsAreKeptOnlyWhenTheYearHasThatManyWeeks) {
  struct Cas {
    core::Integer Semaines;
    Cardinal Nombre;
    TypeDroits Avant;
    Cardinal Relu;
  };
  for (const Cas& c : {Cas{40, 5, TypeDroits({223, 225}), 5}, Cas{4, 5, TypeDroits{}, 0},
                       Cas{40, 0, TypeDroits{}, 0}, Cas{40, 40, TypeDroits({226, 228}), 40},
                       Cas{52, 52, TypeDroits({225, 227, 228}), 52}}) {
    Annee(c.Semaines);
    TypeDroitsGroupe d;
    d.NombreSemainesAvant = c.Nombre;
    d.NombreSemainesApres = c.Nombre;
    TypeDroits ensemble;
    DroitsVersEnsemble(d, ensemble);
    EXPECT_EQ(ensemble * Bits({{223, 228}}), c.Avant) << c.Semaines << " " << c.Nombre;
    EXPECT_EQ(ensemble.Nombre(), 2 * c.Avant.Nombre());
    TypeDroitsGroupe relu;
    EnsembleVersDroits(ensemble, relu);
    EXPECT_EQ(relu.NombreSemainesAvant, c.Relu) << c.Semaines << " " << c.Nombre;
    EXPECT_EQ(relu.NombreSemainesApres, c.Relu);
  }
  // No school year reaches 63 weeks: the greedy split on a longer one.
  struct CasLong {
    Cardinal Nombre;
    TypeDroits Bits;
  };
  for (const CasLong& c : {CasLong{63, Bits({{223, 228}})}, CasLong{64, TypeDroits({228})},
                           CasLong{100, TypeDroits({225, 228})}, CasLong{1, TypeDroits({223})}}) {
    EXPECT_EQ(EncoderNombreSemaines(c.Nombre, kPremierBitSemainesAvant, 200), c.Bits) << c.Nombre;
    EXPECT_TRUE(EncoderNombreSemaines(c.Nombre, kPremierBitSemainesAvant, 0).EstVide());
  }
  EXPECT_EQ(DecoderNombreSemaines(Bits({{223, 228}}), kPremierBitSemainesAvant, 63), 63u);
  EXPECT_EQ(DecoderNombreSemaines(Bits({{223, 228}}), kPremierBitSemainesAvant, 52), 0u);
  for (const auto& [semaines, relu] : {std::pair<core::Integer, Cardinal>{33, 33}, {40, 33}, {32, 0}}) {
    Annee(semaines);
    EXPECT_EQ(DecoderNombreSemaines(TypeDroits({223, 228}), kPremierBitSemainesAvant), relu) << semaines;
    EXPECT_EQ(DecoderNombreSemaines(TypeDroits({229, 234}), kPremierBitSemainesApres), relu) << semaines;
  }
  // A last date before the first week: no week at all.
  Base->ParametresAnnee()->SetPremiereEtDerniereDate(essai::kDerniere, essai::kPremiere, true);
  EXPECT_EQ(NombreSemainesAnneeScolaire(), 0);
  EXPECT_TRUE(EncoderNombreSemaines(1, kPremierBitSemainesAvant).EstVide());
}

TEST_F(Droits, WithoutACurrentBaseTheYearHasNoWeek) {
  model::queries::TContexteBaseCourante::Retirer(*Base);
  EXPECT_EQ(NombreSemainesAnneeScolaire(), 0);
  EXPECT_TRUE(EncoderNombreSemaines(1, kPremierBitSemainesAvant).EstVide());
  EXPECT_EQ(DecoderNombreSemaines(TypeDroits({223}), kPremierBitSemainesAvant), 0u);
  EXPECT_TRUE(EncoderNombreSemaines(0, kPremierBitSemainesAvant).EstVide());
  // And no profile table to read.
  EXPECT_EQ(TailleMaxDocJointInternet(5), 5000);
  EXPECT_FALSE(SaisieAutrePunitionInternet(0));
  EXPECT_FALSE(AccesToutBulletin(5, true));
  model::queries::TContexteBaseCourante::Recenser(*Base);
}

TEST_F(Droits, GroupsKeepOnlyTheMaskOfTheirKind) {
  const TypeDroits plein = model::shared::DroitsDe(1, 255);
  const Cardinal consult = Groupe(TypeAutorisationGroupe::GA_Consult, plein);
  const Cardinal restreint = Groupe(TypeAutorisationGroupe::GA_ModifRestreinte, plein);
  const Cardinal modif = Groupe(TypeAutorisationGroupe::GA_Modif, plein);
  const Cardinal admin = Groupe(TypeAutorisationGroupe::GA_Admin, TypeDroits({1, 150, 221, 223}));
  InstallerBaseUtilisateurs(&Uti);
  Annee(40);
  const auto droits = [](Cardinal AGroupe) {
    TypeDroitsGroupe d;
    GetDroitsGroupe(AGroupe, d);
    TypeDroits e;
    DroitsVersEnsemble(d, e);
    return std::pair(d, e);
  };
  for (Cardinal g : {consult, restreint}) {
    const auto [d, e] = droits(g);
    // Six bits in each count read as 63, beyond any year: no limit kept.
    EXPECT_EQ(e, Bits({{140, 167}, {220, 222}, {235, 235}})) << g;
    EXPECT_EQ(d.NombreSemainesAvant, 0u);
    EXPECT_FALSE(d.Droit(1));
    EXPECT_TRUE(d.Droit(222));
  }
  EXPECT_EQ(droits(modif).second, Bits({{1, 96}, {140, 167}}));
  EXPECT_EQ(droits(admin).second, TypeDroits({1, 150}));
  EXPECT_TRUE(droits(999).second.EstVide());
  // A stored count survives a restricted group.
  const Cardinal limite = Groupe(TypeAutorisationGroupe::GA_Consult, TypeDroits({222, 223, 225, 229}));
  EXPECT_EQ(droits(limite).first.NombreSemainesAvant, 5u);
  EXPECT_EQ(droits(limite).first.NombreSemainesApres, 1u);
  // Without a users base every ordinary right is the group's.
  InstallerBaseUtilisateurs(nullptr);
  EXPECT_EQ(droits(consult).second, Bits({{1, 96}, {140, 167}}));
}

TEST_F(Droits, TheConnectedUserGetsHisGroupsRightsTheRestrictedMaskOrNothing) {
  Annee(40);
  const Cardinal modif = Groupe(TypeAutorisationGroupe::GA_Modif, TypeDroits({19, 28, 79, 158, 162, 222}));
  Utilisateur(u"ALICE", modif);
  Utilisateur(u"SANSGROUPE", 0);
  const auto ensemble = [] {
    TypeDroitsGroupe d;
    GetDroitsUtilisateurConnecte(d);
    TypeDroits e;
    DroitsVersEnsemble(d, e);
    return std::pair(d, e);
  };
  const TypeDroits restreint = Bits({{140, 167}, {220, 222}, {235, 235}});

  // Nobody connected, or connected without a login: no right at all.
  EXPECT_TRUE(ensemble().second.EstVide());
  Connecter(u"  ");
  EXPECT_TRUE(ensemble().second.EstVide());
  EXPECT_FALSE(DroitBit158());

  Connecter(u"inconnu");
  EXPECT_EQ(ensemble().second, restreint);
  EXPECT_EQ(ensemble().first.NombreSemainesAvant, 0u);
  EXPECT_EQ(NombreSemainesApres(), 0u);
  EXPECT_TRUE(Bits({{223, 234}}) <= MasqueDroitsRestreints());  // six bits in each count
  Connecter(u"SansGroupe");
  EXPECT_EQ(ensemble().second, restreint);

  Connecter(u"alice");
  EXPECT_EQ(ensemble().second, TypeDroits({19, 28, 79, 158, 162}));
  EXPECT_TRUE(DroitBit158());
  EXPECT_FALSE(DroitConsultationLimitee());  // 222 is no ordinary right
  EXPECT_TRUE(DroitIdentifiantsEleves());
  EXPECT_TRUE(PeutSaisirOrientation());
  EXPECT_FALSE(UtilisateurConnecteEstAdministrateur());
  business::assessment::SetIdentPersonnelCourant(77);  // not a staff row: still the establishment
  EXPECT_TRUE(DroitIdentifiantsEleves());
  business::assessment::ChangerProfesseurCourant(2);
  EXPECT_FALSE(DroitIdentifiantsEleves());

  // Courses of another base, asked for the establishment.
  business::assessment::ChangerProfesseurCourant(0);
  business::assessment::SetIdentPersonnelCourant(0);
  EXPECT_FALSE(DroitSurCoursDeLaBase(0));
  Ligne(Base->XiCours(), [](model::assessment::TypeCours&) {});
  EXPECT_TRUE(DroitSurCoursDeLaBase(0));
  EXPECT_FALSE(DroitSurCoursDeLaBase(3));

  const Cardinal admin = Groupe(TypeAutorisationGroupe::GA_Admin, TypeDroits({1}));
  Utilisateur(u"ADMIN", admin);
  Connecter(u"admin");
  EXPECT_TRUE(UtilisateurConnecteEstAdministrateur());
  EXPECT_FALSE(UtilisateurConnecteGereIdentifiantsENT());
  Base->ParametresConfiguration()->SetGestionENTActive(true);
  EXPECT_TRUE(UtilisateurConnecteGereIdentifiantsENT());
  EXPECT_TRUE(PeutModifierAppreciationsAutresProfs());
}

TEST_F(Droits, TeacherProfileRightsInEachMode) {
  const Cardinal p = Profil1([](TypeAutorisationProfesseur& a) {
    a.AutBrisquet.SaisieNotes = true;
    a.AutInternet.SaisieNotes = true;
    a.AutInternet.AccesToutBulletin = true;
    a.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 1234;
    a.AutInternet.AutCahierDeTexte.JoindreDocument = true;
    a.AutInternet.AutAbsence.SaisieNbJoursAvant = 3;
    a.AutModeEnseignant.AccesServiceAutreProfs = true;
    a.AutBrisquet.AutProfPrincipal.SaisieOrientation = true;
    a.AutInternet.AutProfPrincipal.SaisieAppGenerale = true;
  });
  const Cardinal prof = Prof(u"DUPONT", p), sans = Prof(u"SANS", 0);

  business::assessment::ChangerProfesseurCourant(1);
  for (core::Integer mode : {1, 2, 3}) EXPECT_TRUE(DroitSaisieNotesProfesseurCourant(mode)) << mode;
  business::assessment::ChangerProfesseurCourant(prof);
  struct CasNotes {
    core::Integer Mode;
    bool Droit;
  };
  for (const CasNotes& c : {CasNotes{1, true}, CasNotes{2, false}, CasNotes{3, true}, CasNotes{4, false}})
    EXPECT_EQ(DroitSaisieNotesProfesseurCourant(c.Mode), c.Droit) << c.Mode;
  EXPECT_FALSE(DroitSaisieNotesModeEnseignant());

  EXPECT_EQ(TailleMaxDocJointInternet(prof), 1234);
  EXPECT_EQ(TailleMaxDocJointInternet(0), 5000);
  EXPECT_EQ(TailleMaxDocJointInternet(sans), 0);
  EXPECT_TRUE(SaisieAutrePunitionInternet(0));
  EXPECT_FALSE(SaisieAutrePunitionInternet(prof));
  EXPECT_TRUE(AccesToutBulletin(prof, true));
  EXPECT_FALSE(AccesToutBulletin(prof, false));
  EXPECT_FALSE(AccesToutBulletin(sans, true));
  EXPECT_TRUE(JoindreDocumentInternet(prof));
  EXPECT_EQ(SaisieNbJoursAvantInternet(prof), 3u);
  EXPECT_TRUE(AccesServiceAutresProfs(prof, false));
  EXPECT_FALSE(AccesServiceAutresProfs(prof, true));
  EXPECT_FALSE(DroitAutorisationProfesseur(prof));

  struct CasOrientation {
    bool Internet, Brisquet, Droit;
  };
  for (const auto& c : {CasOrientation{false, true, true}, CasOrientation{true, true, true},
                        CasOrientation{true, false, false}, CasOrientation{false, false, false}})
    EXPECT_EQ(DroitSaisieOrientation(prof, c.Internet, c.Brisquet), c.Droit) << c.Internet << c.Brisquet;
  EXPECT_TRUE(DroitSaisieAutorisationProfesseur(prof, false, true));
  EXPECT_FALSE(DroitSaisieAutorisationProfesseur(prof, true, false));
  // The current teacher's teacher-mode orientation right, the connected user's aside.
  EXPECT_FALSE(PeutSaisirOrientation());
  EXPECT_FALSE(PeutModifierAppreciationsAutresProfs());
}

TEST_F(Droits, PrincipalTeachersWithTheWebRightEnterTheAppraisalsOfTheirClass) {
  const Cardinal p = Profil1([](TypeAutorisationProfesseur& a) { a.AutInternet.AutProfPrincipal.ModifAppAutresProfs = true; });
  const Cardinal principal = Prof(u"PRINCIPAL", p), autre = Prof(u"AUTRE", 0), enseignant = Prof(u"ENSEIGNANT", 0);
  const Cardinal classe = Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) {
    c.Nom = decltype(c.Nom)(u"3A");
    c.NumeroProfPrincipal = principal;
    c.NumeroProfPrincipal2 = autre;
  });
  const Cardinal service = Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
    s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
    s.IdentServicePere = s.Ident;
    s.NumeroClasse = classe;
    s.NumeroProfesseur = enseignant;
  });
  Base->XiService()->AccederParNumero(service);
  struct Cas {
    Cardinal Prof;
    bool Peut;
  };
  for (const Cas& c : {Cas{principal, true}, Cas{autre, false}, Cas{enseignant, true}}) {
    business::assessment::ChangerProfesseurCourant(c.Prof);
    EXPECT_EQ(PeutSaisirAppreciationClasse(classe), c.Peut) << c.Prof;
  }
  EXPECT_FALSE(PeutSaisirAppreciationClasse(0));
  EXPECT_EQ(Base->XiClasse()->NumArticleCourant, 0u);

  // On a sub-service, the class's subject service above it decides whether
  // appraisals go by sub-service.
  const Cardinal sous = Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
    s.GenreService = model::assessment::TypeGenreService::GS_SousMatiere;
    s.IdentServicePere = Base->XiService()->NumeroEnIdent(service);
    s.NumeroClasse = classe;
    s.NumeroProfesseur = enseignant;
  });
  business::assessment::ChangerProfesseurCourant(enseignant);
  Base->XiService()->AccederParNumero(sous);
  EXPECT_FALSE(PeutSaisirAppreciationClasse(classe));
  auto pere = Base->XiService()->Get(service);
  pere.AppreciationParSousService = true;
  Base->XiService()->ModifierArticle(service, pere);
  Base->XiService()->AccederParNumero(sous);
  EXPECT_TRUE(PeutSaisirAppreciationClasse(classe));
  EXPECT_EQ(Base->XiService()->NumArticleCourant, sous);
  // The establishment, without staff: the connected user's right 19.
  business::assessment::ChangerProfesseurCourant(0);
  EXPECT_FALSE(PeutSaisirAppreciationClasse(classe));
  EXPECT_FALSE(PeutSaisirAppreciationServiceCourant());
  Utilisateur(u"SAISIE", Groupe(TypeAutorisationGroupe::GA_Modif, TypeDroits({19})));
  Connecter(u"saisie");
  EXPECT_TRUE(PeutSaisirAppreciationClasse(classe));
  EXPECT_TRUE(PeutSaisirAppreciationServiceCourant());
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Notes each profile written, and raises when told to.
class TServiceProfilsEssai : public core::TObjetInterfacable,
                             public virtual model::contracts::IServiceAutorisationProfesseur {
 public:
  TServiceProfilsEssai() : core::TObjetInterfacable(true) {}
  std::vector<std::pair<Cardinal, TypeAutorisationProfesseur>> Ecrits;
  bool Lever = false;
  core::TRef<core::IResultat> ModifierSurModele(Cardinal ANumero,
                                                const model::contracts::TypeAutorisationProfesseur& AProfil) override {
    Ecrits.emplace_back(ANumero, reinterpret_cast<const TypeAutorisationProfesseur&>(AProfil));
    if (Lever) throw std::runtime_error("refus");
    return {};
  }
  core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeAutorisationProfesseur&, Cardinal&) override {
    return {};
  }
  core::TRef<core::IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  core::TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                               objectdb::TypeOptionOperationTableau) override {
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceAutorisationProfesseur>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

TEST_F(Droits, OpenAbsenceEntryIsWrittenWholeToEveryProfileEvenPastAFailure) {
  const Cardinal p1 = Profil1([](TypeAutorisationProfesseur& a) {
    a.Libelle = u"Un";
    a.AutInternet.SaisieNotes = true;
  });
  const Cardinal p2 = Profil1([](TypeAutorisationProfesseur& a) { a.Libelle = u"Deux"; });
  EXPECT_FALSE(AppliquerSaisieAbsenceOuverte(p1, true));  // no service

  auto service = core::CreerRef<TServiceProfilsEssai>();
  essai::TProxiesEssai proxies;
  proxies.Ajouter<model::contracts::IServiceAutorisationProfesseur>(static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &proxies.Liste);

  EXPECT_TRUE(AppliquerSaisieAbsenceOuverte(p1, true));
  ASSERT_EQ(service->Ecrits.size(), 1u);
  TypeAutorisationProfesseur attendu = *Base->XiAutorisationProfesseur()->Lire(p1);
  attendu.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = true;
  attendu.AutInternet.AutAbsence.SaisieAbsenceOuverte = true;
  EXPECT_EQ(service->Ecrits[0].first, p1);
  EXPECT_EQ(service->Ecrits[0].second, attendu);
  EXPECT_FALSE(AppliquerSaisieAbsenceOuverte(999, true));
  EXPECT_EQ(service->Ecrits.size(), 1u);

  service->Ecrits.clear();
  service->Lever = true;
  EXPECT_FALSE(AppliquerSaisieAbsenceOuverte(p2, false));
  service->Ecrits.clear();
  AppliquerSaisieAbsenceOuverteATousLesProfils(true);
  ASSERT_EQ(service->Ecrits.size(), 2u);
  EXPECT_EQ(service->Ecrits[0].first, p1);
  EXPECT_EQ(service->Ecrits[1].first, p2);
  EXPECT_EQ(service->Ecrits[1].second.Libelle, u"Deux");
  EXPECT_TRUE(service->Ecrits[1].second.AutInternet.AutAbsence.SaisieAbsenceOuverte);
  EXPECT_TRUE(service->Ecrits[1].second.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte);
  EXPECT_FALSE(service->Ecrits[1].second.AutBrisquet.SaisieNotes);
}

}  // namespace
}  // namespace business::people::vlq_droits_professeur_test
