#include "formats/shared/NetXiQdr_Professeur.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <set>

#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "formats/shared/EssaiProfesseurs_test.h"
#include "formats/shared/ServiceProfesseurEssai_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_xi_qdr_professeur_test {
namespace {

using core::TypeVersion;
using essai::TBaseXiProfesseurs;
using essai::TNetBaseProfesseurs;
using model::contracts::TServiceProfesseurEssai;
using P = TypeProduitQuorvel;

TEST(TeacherLayout, ChoiceFollowsProductVersionAndEdition) {
  struct Cas {
    P produit;
    TypeVersion version;
    bool brisquet;
    const char16_t* classe;
  };
  const Cas cas[] = {
      {P::Tzq_ZKT, TypeVersion(13, 0, 4, 0), false, u"TNetProfesseurZKTAvant1305"},
      {P::Tzq_ZKT, TypeVersion(13, 0, 5, 0), false, u"TNetProfesseurZKTAvant1401"},
      {P::Tzq_ZKT, TypeVersion(13, 9, 0, 0), false, u"TNetProfesseurZKTAvant1401"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 0, 0), false, u"TNetProfesseurZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 0), false, u"TNetProfesseurZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), false, u"TNetProfesseurZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(15, 0, 98, 9), false, u"TNetProfesseurZKTAvant1600"},
      {P::Tzq_ZKT, TypeVersion(15, 0, 99, 0), false, u"TNetProfesseur"},
      {P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0), true, u"TNetProfesseurBrisquetVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(10, 5, 0, 0), false, u"TNetProfesseurVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 2, 0, 0), true, u"TNetProfesseurVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 9, 9, 9), false, u"TNetProfesseurVLQAvant12_0_0"},
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0), false, u"TNetProfesseur"},
      // Another product reads the current layout whatever its version.
      {P::Tzq_MARVIX, TypeVersion(3), true, u"TNetProfesseur"},
      {P::Tzq_Zq, TypeVersion(7, 9), false, u"TNetProfesseur"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)));
    EXPECT_EQ(ClasseNetProfesseur(c.produit, c.version, c.brisquet)->Nom, c.classe);
  }
}

// A stored base with one row of each referenced kind.
class StoredTeachers : public ::testing::Test {
 protected:
  void SetUp() override {
    Base.Remplir();
    Ecrit = Complet();
  }
  void TearDown() override { ReinitialiserSourceMotDePasseSuperviseur(); }
  TNetXiQdr* Ouvrir(P AProduit, const TypeVersion& AVersion, bool ABrisquet = false) {
    Net.Ouvrir(AProduit, AVersion, ABrisquet);
    return Net.Professeurs();
  }
  std::vector<uint8_t> Ecrire(TNetXiQdr* ATable) {
    auto f = essai::Formateur();
    ATable->SerialiserTout(f.get(), core::TFSComplet::Format());
    return essai::Octets(*f);
  }
  // Reads a section; the error of the data item, or "" when none.
  String Lire(TNetXiQdr* ATable, const std::vector<uint8_t>& AOctets) {
    core::TMemoryStream flux(AOctets);
    auto f = essai::Formateur(&flux);
    try {
      ATable->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (objectdb::EExceptionDeserializationNetDonnee& e) {
      return Messages(e.GetResultat());
    } catch (objectdb::EExceptionNet& e) {
      return u"Exception : " + e.Message();
    }
    return {};
  }
  static String Messages(const TRef<core::IResultat>& r) {
    if (!r) return {};
    String s = r->GetMessage() + u"\n";
    for (const auto& f : r->Fils()) s += Messages(f);
    return s;
  }
  static bool Contient(const String& s, const String& m) { return s.find(m) != String::npos; }

  // A teacher with a value in every stored field, the memory-only ones too.
  model::shared::TypeProfesseur Complet() {
    auto p = Base.Professeur(u"Durand", u"Élise");
    p.Ident = 41;
    p.AbreviationNom = u"DUR";
    p.Infos = u"infos";
    p.NombreDoccurences = 2;
    p.NumeroIndividu = u"0123456789";
    p.QuotiteAnnuelle = core::TypeDuree::DepuisReel(1.5);
    p.QuotiteService = core::TypeDuree::DepuisReel(0.75);
    p.QuotiteServiceRendu = core::TypeDuree::DepuisReel(0.5);
    p.MaxHeuresServices = core::TypeDuree::DepuisReel(0.8);
    p.OccupationPonderee = core::TypeDuree::DepuisReel(3);
    p.AHE = core::TypeDuree::DepuisReel(4);
    p.Decharge = core::TypeDuree::DepuisReel(5);
    p.DureeRestante = core::TypeDuree::DepuisReel(6);
    p.EstExtrait = true;
    p.DemiJourneesAbsence = 9;
    p.RemplacantPotentiel = true;
    p.NombreHeuresP1 = 18;
    p.DateNaissance = 28000.5;
    p.LieuNaissance = u"Lyon";
    p.Diplome = u"Agrégation";
    p.Commentaire = String(255, u'c');
    p.NumeroInsee = u"1234567890123";
    p.DateEntreeEchelon = 44000;
    p.NoteInspection = 17.25;
    p.NomJeuneFille = u"Martin";
    p.EchelonGrade = 7;
    p.Support = model::shared::TypeSupport::Gele;
    p.DateGrade = 44001;
    p.DateAffectation = 44002;
    p.DateInspection = 44003;
    p.NumeroGeneration = 12;
    p.NUMEN = u"NUMEN-0000000001";
    p.ParametresInternet = u"param";
    p.ConsultationCDTAutorisee = true;
    p.CodeProfesseur = u"CP41";
    p.DateDerniereTentativeAuthentification = 45000.25;
    for (size_t i = 0; i < 11; ++i) p.TentativeConnexionCompteAvecEchec[i] = static_cast<core::Word>(0x0100 + i);
    p.DestinataireInfosGenerales = true;
    p.DestinataireInfosParent = true;
    return p;
  }
  Cardinal CreerComplet() {
    Base.Professeurs->SetCompteurIdent(41);
    return Base.Professeurs->CreerArticle_Untyped(&Ecrit);
  }

  TBaseXiProfesseurs Base;
  TNetBaseProfesseurs Net{Base};
  model::shared::TypeProfesseur Ecrit;
};

uint32_t Cardinal32(const std::vector<uint8_t>& o, size_t i) {
  return o[i] | (o[i + 1] << 8) | (o[i + 2] << 16) | (static_cast<uint32_t>(o[i + 3]) << 24);
}

TEST_F(StoredTeachers, TheRegistryPositionRegistersTheTableWithItsManager) {
  EXPECT_EQ(PositionRegistreQdr(u"PROFESSEUR")->Instancier, &TInstanciateurProfesseur::Instancier);
  for (const auto& n : PositionsEnAttenteQdr()) EXPECT_NE(n, u"PROFESSEUR");
  TNetXiQdr* t = Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ClassName(), u"TNetProfesseur");
  EXPECT_EQ(Net.NetXiDePosition(104), t);
  EXPECT_EQ(t->VersionCreation().VersChaine(4), u"0.0.0.0");
  EXPECT_TRUE(t->FGestionnaireArticlesInitiaux);
  // Through the base's own interface: a teacher-edition base of 10.x.
  EXPECT_EQ(Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 5), true)->ClassName(), u"TNetProfesseurBrisquetVLQAvant11_0_0");
  EXPECT_EQ(Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 4), false)->ClassName(), u"TNetProfesseurVLQAvant11_0_0");
}

TEST_F(StoredTeachers, AnOlderLayoutIsReadByItsClassAndNeverWrites) {
  struct Cas {
    P produit;
    TypeVersion version;
    const char16_t* classe;
  };
  const Cas cas[] = {
      {P::Tzq_ZKT, TypeVersion(13, 0, 4, 0), u"TNetProfesseurZKTAvant1305"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), u"TNetProfesseurZKTAvant1600"},
      {P::Tzq_VELMARE, TypeVersion(11, 0, 0, 0), u"TNetProfesseurVLQAvant12_0_0"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.classe));
    CreerComplet();
    TNetXiQdr* t = Ouvrir(c.produit, c.version);
    EXPECT_EQ(t->ClassName(), c.classe);
    // The row cannot be written in the old layout: the writing fails,
    // naming the layout and none of the row's text.
    try {
      (void)Ecrire(t);
      ADD_FAILURE() << "an old layout wrote";
    } catch (objectdb::EExceptionSerializationNetDonnee& e) {
      const String erreur = Messages(e.GetResultat());
      EXPECT_TRUE(Contient(erreur, c.classe)) << platform::U8(erreur);
      EXPECT_FALSE(Contient(erreur, u"Durand"));
    }
    // An empty old section reads.
    Base.Professeurs->Vider();
    const auto vide = std::vector<uint8_t>(8, 0);
    EXPECT_EQ(Lire(t, vide), u"");
  }
}

TEST_F(StoredTeachers, CurrentRowHasItsOffsetsFieldByFieldAndRawAndReadsBack) {
  const Cardinal numero = CreerComplet();
  ASSERT_NE(numero, 0u);
  auto initial = Complet();
  Base.Professeurs->InitialiserArticle(initial);
  const auto login = Base.Authentifiants->Get(Base.Logins[0]);
  // Written field by field behind the record marker; read back that way,
  // then raw, as a base without markers holds it.
  TNetXiQdr* courante = Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  const auto champs = Ecrire(courante);
  auto brut = champs;
  brut.erase(brut.begin() + 8, brut.begin() + 12);
  for (const auto& [version, produit, ecrit] :
       {std::tuple{TypeVersion(12), P::Tzq_VELMARE, &champs}, std::tuple{TypeVersion(7, 9), P::Tzq_Zq, static_cast<const std::vector<uint8_t>*>(&brut)}}) {
    SCOPED_TRACE(platform::U8(version.VersChaine(4)));
    TNetXiQdr* t = Ouvrir(produit, version);
    EXPECT_EQ(t->InfosArticle().ChampsContigus, produit == P::Tzq_VELMARE);
    const auto& o = *ecrit;
    const size_t d = o.size() - 1817;
    ASSERT_EQ(d, produit == P::Tzq_VELMARE ? 12u : 8u);
    EXPECT_EQ(Cardinal32(o, d), 41u);
    EXPECT_EQ(o[d + 4], 6);  // "Durand"
    EXPECT_EQ(o[d + 6], 'D');
    EXPECT_EQ(Cardinal32(o, d + 260), Base.Statuts->NumeroEnIdent(Base.Statut));
    EXPECT_EQ(o[d + 465], 255);
    EXPECT_EQ(o[d + 467], 'c');
    EXPECT_EQ(Cardinal32(o, d + 1025), Base.Matieres->NumeroEnIdent(Base.Matiere));
    EXPECT_EQ(o[d + 1793], 0x00);
    EXPECT_EQ(o[d + 1794], 0x01);
    EXPECT_EQ(o[d + 1813], 0x0A);  // the eleventh counter, 0x010A
    EXPECT_EQ(o[d + 1814], 0x01);
    EXPECT_EQ(o[d + 1816], 1);

    Base.Professeurs->Vider();
    ASSERT_EQ(Lire(t, o), u"");
    ASSERT_EQ(Base.Professeurs->NombreArticles(), 1u);
    const auto& r = Base.Professeurs->Get(Base.Professeurs->IdentEnNumero(41));
    EXPECT_EQ(r.Nom.VersChaine(), u"Durand");
    EXPECT_EQ(r.Prenom.VersChaine(), u"Élise");
    EXPECT_EQ(r.Commentaire, Ecrit.Commentaire);
    EXPECT_EQ(r.NUMEN, Ecrit.NUMEN);
    EXPECT_EQ(r.Support, Ecrit.Support);
    EXPECT_EQ(r.NombreDoccurences, 2u);
    EXPECT_EQ(r.DateDerniereTentativeAuthentification, Ecrit.DateDerniereTentativeAuthentification);
    EXPECT_EQ(r.TentativeConnexionCompteAvecEchec, Ecrit.TentativeConnexionCompteAvecEchec);
    EXPECT_EQ(r.QuotiteServiceRendu.VersReel(), 0.5);
    EXPECT_EQ(r.NoteInspection, 17.25);
    EXPECT_TRUE(r.DestinataireInfosParent);
    for (auto m : {&model::shared::TypeProfesseur::NumeroStatut, &model::shared::TypeProfesseur::NumeroMatierePref,
                   &model::shared::TypeProfesseur::NumeroAutorisation, &model::shared::TypeProfesseur::NumeroContraintes,
                   &model::shared::TypeProfesseur::NumeroAuthentifiant,
                   &model::shared::TypeProfesseur::NumeroAuthentifiantENT,
                   &model::shared::TypeProfesseur::NumeroAuthentifiantBrisquet,
                   &model::shared::TypeProfesseur::NumeroAuthentifiantCAS,
                   &model::shared::TypeProfesseur::NumeroCivilite})
      EXPECT_EQ(r.*m, Ecrit.*m);
    // Not stored: back at the row's initial values.
    EXPECT_EQ(r.OccupationPonderee.VersReel(), initial.OccupationPonderee.VersReel());
    EXPECT_EQ(r.AHE.VersReel(), initial.AHE.VersReel());
    EXPECT_EQ(r.Decharge.VersReel(), initial.Decharge.VersReel());
    EXPECT_EQ(r.DureeRestante.VersReel(), initial.DureeRestante.VersReel());
    EXPECT_EQ(r.EstExtrait, initial.EstExtrait);
    EXPECT_EQ(r.DemiJourneesAbsence, initial.DemiJourneesAbsence);
  }
  // The login rows the teacher names keep their enciphered bytes.
  const auto& apres = Base.Authentifiants->Get(Base.Logins[0]);
  EXPECT_EQ(apres.Login.FValeurCryptee, login.Login.FValeurCryptee);
  EXPECT_EQ(apres.MotDePasse.FValeurCryptee, login.MotDePasse.FValeurCryptee);
}

TEST_F(StoredTeachers, AStoredFlagOfAnyNonZeroByteReadsAsTrue) {
  ASSERT_NE(CreerComplet(), 0u);
  TNetXiQdr* courante = Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  auto o = Ecrire(courante);
  const size_t d = o.size() - 1817;
  // The flags' offsets in the stored record.
  o[d + 264] = 208;
  o[d + 1722] = 2;
  o[d + 1815] = 0;
  Base.Professeurs->Vider();
  ASSERT_EQ(Lire(courante, o), u"");
  const auto& r = Base.Professeurs->Get(Base.Professeurs->IdentEnNumero(41));
  EXPECT_TRUE(r.RemplacantPotentiel);
  EXPECT_TRUE(r.ConsultationCDTAutorisee);
  EXPECT_FALSE(r.DestinataireInfosGenerales);
}

TEST_F(StoredTeachers, PreferredSubjectFallsBackOnTheEmptySubjectAndAMissingStatusIsAnError) {
  auto* t = dynamic_cast<TNetProfesseur*>(Ouvrir(P::Tzq_VELMARE, TypeVersion(12)));
  ASSERT_NE(t, nullptr);
  // Zeroed bytes, as the framework holds a record: the packed layout's
  // members are not constructed in place.
  alignas(8) unsigned char image[sizeof(TypeNetProfesseur)] = {};
  auto& n = *reinterpret_cast<TypeNetProfesseur*>(image);
  ASSERT_EQ(t->SerialiserArticle(Ecrit, n, TypeNetCommande::C, 0), nullptr);
  for (Cardinal ident : {0u, 999u}) {
    n.IdentMatierePref = ident;
    model::shared::TypeProfesseur x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, TypeNetCommande::C), nullptr);
    EXPECT_EQ(x.NumeroMatierePref, Base.MatiereVide);
  }
  // An optional reference of 0 is no reference; a required one is an error.
  n.IdentCivilite = 0;
  n.IdentStatut = 0;
  model::shared::TypeProfesseur x;
  const auto erreur = t->DeserialiserArticle(n, x, TypeNetCommande::C);
  ASSERT_NE(erreur, nullptr);
  EXPECT_TRUE(Contient(Messages(erreur), u"Erreur conversion déserialisation TXiProfesseur")) << platform::U8(Messages(erreur));
  EXPECT_TRUE(Contient(Messages(erreur), u"TXiStatut"));
  EXPECT_FALSE(Contient(Messages(erreur), u"TXiCivilite"));
  EXPECT_EQ(x.NumeroCivilite, 0u);
  EXPECT_EQ(x.Nom.VersChaine(), u"Durand");
}

TEST_F(StoredTeachers, ARowWithoutStatusIsReportedAndKept) {
  CreerComplet();
  TNetXiQdr* t = Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  auto o = Ecrire(t);
  ASSERT_EQ(o.size(), 12u + 1817);
  std::memset(&o[12 + 260], 0, 4);
  Base.Professeurs->Vider();
  const String erreur = Lire(t, o);
  EXPECT_TRUE(Contient(erreur, u"TXiStatut")) << platform::U8(erreur);
  ASSERT_EQ(Base.Professeurs->NombreArticles(), 1u);
  const auto& r = Base.Professeurs->Get(Base.Professeurs->IdentEnNumero(41));
  EXPECT_EQ(r.NumeroStatut, 0u);
  EXPECT_EQ(r.Nom.VersChaine(), u"Durand");
}

// ---- the empty teacher ----

class Journaux : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  Journaux() : core::TObjetInterfacable(true) {}
  void AjouterEvenement(core::StringView s, core::StringView, Integer, core::StringView d, core::StringView t) override {
    Lignes.push_back(String(s) + u"|" + String(d) + u"|" + String(t));
  }
  std::filesystem::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  std::vector<String> Lignes;

 protected:
  bool GetInterfacePropre(const core::TGUID& iid, void** o) override {
    return Offrir<core::IJournauxEvenements>(this, iid, o) || core::TObjetInterfacable::GetInterfacePropre(iid, o);
  }
};

class EmptyTeacher : public StoredTeachers {
 protected:
  void SetUp() override {
    StoredTeachers::SetUp();
    Service = core::CreerRef<TServiceProfesseurEssai>();
    Service->NumeroARendre = 77;
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(model::contracts::IServiceProfesseur::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<model::contracts::IServiceProfesseur*>(Service.Get())));
    Liste->SetProxy(model::contracts::IServiceProfesseur::IID, TRef<objectdb::IProxyServiceInvocable>(proxy.Get()));
    objectdb::TBaseXi::SetListeProxies(Base, Liste.get());
    Journal = core::CreerRef<Journaux>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                             static_cast<core::IJournauxEvenements*>(Journal.Get()));
    Gestionnaire = Ouvrir(P::Tzq_VELMARE, TypeVersion(12))->FGestionnaireArticlesInitiaux;
  }
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID);
    objectdb::TBaseXi::SetListeProxies(Base, nullptr);
    StoredTeachers::TearDown();
  }
  Cardinal Vide() const { return Base.Professeurs->NumeroArticleVide(); }

  TRef<TServiceProfesseurEssai> Service;
  std::unique_ptr<objectdb::TListeProxiesServicesInvocables, core::TLibereur> Liste =
      core::Creer<objectdb::TListeProxiesServicesInvocables>();
  TRef<Journaux> Journal;
  TRef<objectdb::IGestionnaireArticlesInitiaux> Gestionnaire;
};

TEST_F(EmptyTeacher, AnExistingRowWithEmptyNamesIsFoundWithoutTheService) {
  const Cardinal n = TBaseXiProfesseurs::Creer(Base.Professeurs, Base.Professeur(u"", u""));
  for (bool chercherSeulement : {true, false}) {
    Gestionnaire->GererArticleVide(chercherSeulement);
    EXPECT_EQ(Vide(), n);
  }
  EXPECT_EQ(Service->Creations, 0);
}

TEST_F(EmptyTeacher, ASearchOnlyLoadCallsNoService) {
  TBaseXiProfesseurs::Creer(Base.Professeurs, Base.Professeur(u"Durand", u""));
  Gestionnaire->GererArticleVide(true);
  EXPECT_EQ(Vide(), 0u);
  EXPECT_EQ(Service->Creations, 0);
  EXPECT_EQ(Service->ChangementsMotDePasse, 0);
}

TEST_F(EmptyTeacher, IsCreatedThroughTheServiceWithTheSuperUsersPasswordNeverJournaled) {
  const auto superviseur = core::ChaineVersMotDePasseCrypte(u"Superviseur-7");
  SetSourceMotDePasseSuperviseur([superviseur] { return std::optional(superviseur); });
  Service->LeverAuChangement = true;
  Gestionnaire->GererArticleVide(false);
  EXPECT_EQ(Vide(), 77u);
  EXPECT_EQ(Service->Creations, 1);
  EXPECT_EQ(Service->NomRecu, u"");
  EXPECT_EQ(Service->PrenomRecu, u"");
  EXPECT_EQ(Service->NombreDoccurencesRecu, 1u);
  EXPECT_EQ(Service->DernierNumero, 77u);
  EXPECT_FALSE(Service->DernierMasquer);
  const String hexa = core::MotDePasseCrypteVersHexa(superviseur);
  EXPECT_EQ(Service->DernierMotDePasse, hexa);
  EXPECT_EQ(hexa.size(), 56u);
  // The refused change is journaled, without the password.
  ASSERT_EQ(Journal->Lignes.size(), 1u);
  for (const auto& l : Journal->Lignes) {
    EXPECT_FALSE(Contient(l, hexa));
    EXPECT_FALSE(Contient(l, u"Superviseur-7"));
  }
}

// Without a super-user no password opens the teacher edition: neither the
// empty one nor one the next creation would give again.
TEST_F(EmptyTeacher, WithoutASuperUserTheTeacherEditionStaysClosed) {
  // The cipher is salted: the text is checked through its clear form.
  const auto clair = [&] {
    return core::MotDePasseCrypteVersChaine(core::HexaVersMotDePasseCrypte(Service->DernierMotDePasse));
  };
  struct Cas {
    const char* Nom;
    std::function<void()> Installer;
  };
  const Cas cas[] = {
      {"no source", [] { ReinitialiserSourceMotDePasseSuperviseur(); }},
      {"a source that gives nothing",
       [] { SetSourceMotDePasseSuperviseur([] { return std::optional<core::TypeMotDePasseCrypte>(); }); }},
      {"an empty super-user password",
       [] { SetSourceMotDePasseSuperviseur([] { return std::optional(core::ChaineVersMotDePasseCrypte(u"")); }); }},
      {"the all-zero password",
       [] { SetSourceMotDePasseSuperviseur([] { return std::optional(core::TypeMotDePasseCrypte{}); }); }},
  };
  std::set<String> vus;
  int changements = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Installer();
    Gestionnaire->GererArticleVide(false);
    ASSERT_EQ(Service->ChangementsMotDePasse, ++changements);
    ASSERT_EQ(Service->DernierMotDePasse.size(), 56u);
    const String texte = clair();
    EXPECT_EQ(texte.size(), 12u) << "the longest an enciphered password holds";
    EXPECT_TRUE(vus.insert(texte).second) << "drawn again";
    // Never journaled either.
    for (const auto& l : Journal->Lignes) EXPECT_FALSE(Contient(l, Service->DernierMotDePasse));
  }
  EXPECT_EQ(MotDePasseBrisquetDuProfesseurVide().size(), 56u);
  EXPECT_NE(MotDePasseBrisquetDuProfesseurVide(), MotDePasseBrisquetDuProfesseurVide());
}

TEST_F(EmptyTeacher, ARaisingServiceIsSwallowedAndLeavesNoEmptyTeacher) {
  Service->LeverALaCreation = true;
  EXPECT_NO_THROW(Gestionnaire->GererArticleVide(false));
  EXPECT_EQ(Vide(), 0u);
  EXPECT_EQ(Service->Creations, 1);
  EXPECT_EQ(Service->ChangementsMotDePasse, 0);
  EXPECT_EQ(Journal->Lignes.size(), 1u);
  // No service at all: nothing made, nothing raised.
  objectdb::TBaseXi::SetListeProxies(Base, nullptr);
  EXPECT_NO_THROW(Gestionnaire->GererArticleVide(false));
  EXPECT_EQ(Vide(), 0u);
}

}  // namespace
}  // namespace formats::shared::net_xi_qdr_professeur_test
