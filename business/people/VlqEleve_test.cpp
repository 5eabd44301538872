#include "business/people/VlqEleve.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include "business/people/EssaiBasePeople_test.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "platform/Aleatoire.h"

namespace business::people::vlq_eleve_test {
namespace {

using essai::kDerniere;
using essai::kPremiere;
using essai::Ligne;
using model::assessment::TypeEleve;

// Answers a fixed sequence, then repeats its last value.
class TSourceFixe : public platform::SourceAleatoire {
 public:
  explicit TSourceFixe(std::vector<uint32_t> AValeurs) : FValeurs(std::move(AValeurs)) {}
  uint32_t Suivant(uint32_t ABorne) override {
    const uint32_t v = FValeurs[std::min(FIndice++, FValeurs.size() - 1)];
    EXPECT_LT(v, ABorne);
    return v;
  }

 private:
  std::vector<uint32_t> FValeurs;
  size_t FIndice = 0;
};

class Eleves : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    platform::InstallerSourceAleatoire(nullptr);
    InstallerSourceSecreteMotsDePasse({});
    TFixtureBase::TearDown();
  }
  Cardinal EleveComplet(const String& ANom, const String& APrenom, TDateTime ANaissance, const String& ALogin = u"",
                        bool AHistorique = false) {
    return Ligne(Base->XiEleve(), [&](TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = ANaissance;
      e.Login = core::ChaineVersLoginCrypte(ALogin);
      e.Historique = AHistorique;
    });
  }
};

TEST_F(Eleves, ExactLookupKeepsTheCaseWhileTheNameLookupTrimsAndIgnoresIt) {
  const TDateTime naissance = essai::D(2012, 3, 4);
  const Cardinal e = EleveComplet(u"DUPONT", u"Léa", naissance);
  TypeEleve cle;
  cle.Nom = u"Dupont";
  cle.Prenom = u"Léa";
  cle.InfoNaissance.Date = naissance;
  EXPECT_EQ(TEleve::GetArticleNumero(cle), 0u);
  cle.Nom = u"DUPONT";
  EXPECT_EQ(TEleve::GetArticleNumero(cle), e);
  EXPECT_EQ(TEleve::GetArticleNumero(0, cle), e);
  TypeEleve trouve;
  EXPECT_EQ(TEleve::GetByNomPrenomDateDeNaissance(u"  Dupont ", u" lea ", naissance, trouve), e);
  EXPECT_EQ(trouve.Nom, u"DUPONT");
  EXPECT_EQ(TEleve::GetByNomPrenomDateDeNaissance(u"Dupont", u"Lea", naissance + 1, trouve), 0u);
}

TEST_F(Eleves, TheLoginLookupSkipsArchivedStudents) {
  EleveComplet(u"A", u"A", 1, u"jdupont", true);
  const Cardinal second = EleveComplet(u"B", u"B", 2, u"JDUPONT");
  EXPECT_EQ(TEleve::GetArticleNumeroParLogin(core::ChaineVersLoginCrypte(u"JDupont")), second);
  EXPECT_EQ(TEleve::GetArticleNumeroParLogin(core::ChaineVersLoginCrypte(u"autre")), 0u);
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginEleve(second), core::ChaineVersLoginCrypte(u"jdupont")));
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginEleve(999), core::ChaineVersLoginCrypte(u"")));
}

TEST_F(Eleves, LoginBasesAndTheSuffixWalk) {
  platform::InstallerSourceAleatoire(std::make_unique<TSourceFixe>(std::vector<uint32_t>{3, 8}));
  const struct {
    const char16_t *Nom, *Prenom, *Base;
  } cas[] = {{u"LI", u"JEAN-MARC", u"LIJEA"}, {u"DE LA-TOUR", u"X", u"DE LATOUR"}, {u"O", u"JEAN", u"OJEAN"},
             {u"O'", u"AL", u"OAL38"}, {u"Martin", u"jean", u"MARTIN"}};
  for (const auto& c : cas) EXPECT_EQ(BaseLoginEleve(c.Nom, c.Prenom), String(c.Base));

  const Cardinal e = EleveComplet(u"LI", u"JEAN-MARC", 1);
  EXPECT_TRUE(core::LoginsCryptesEgaux(GenererLoginEleve(e), core::ChaineVersLoginCrypte(u"LIJEA"))) << "self ignored";
  EleveComplet(u"X", u"X", 2, u"LIJEA");
  EXPECT_EQ(core::LoginCrypteVersChaine(GenererLoginEleve(e)), u"LIJEA1");
  EleveComplet(u"Y", u"Y", 3, u"lijea1");
  EXPECT_EQ(core::LoginCrypteVersChaine(GenererLoginEleve(e)), u"LIJEA2");
}

TEST_F(Eleves, WithEverySuffixTakenTheLastProposalStays) {
  const Cardinal e = EleveComplet(u"LI", u"JEAN", 1);
  EleveComplet(u"Z", u"Z", 2, u"LIJEA");
  for (int i = 1; i <= 1000; ++i) EleveComplet(u"Z", u"Z", 3 + i, u"LIJEA" + core::String(u"") + [&] {
    core::String r;
    for (int v = i; v; v /= 10) r.insert(r.begin(), static_cast<char16_t>(u'0' + v % 10));
    return r;
  }());
  EXPECT_EQ(core::LoginCrypteVersChaine(GenererLoginEleve(e)), u"LIJEA1000");
}

TEST_F(Eleves, PasswordsComeFromTheSecretSourceAndAreEncoded) {
  std::vector<int> demandes;
  InstallerSourceSecreteMotsDePasse([&](int n) {
    demandes.push_back(n);
    return core::String(u"K7M2P9");
  });
  const auto fixe = GenererMotDePasseEleveAleatoire(6);
  EXPECT_EQ(demandes, std::vector<int>{6});
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(fixe), u"K7M2P9");
  InstallerSourceSecreteMotsDePasse({});
  const String texte = core::MotDePasseCrypteVersChaine(GenererMotDePasseEleveAleatoire(8));
  ASSERT_EQ(texte.size(), 8u);
  EXPECT_EQ(std::set<char16_t>(texte.begin(), texte.end()).size(), 8u) << "no repeated character";
  for (char16_t c : texte) EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'));

  const Cardinal e = EleveComplet(u"A", u"A", 1), archive = EleveComplet(u"B", u"B", 2, u"", true);
  auto m = Base->XiEleve()->Get(e);
  m.MotDePasse = fixe;
  Base->XiEleve()->ModifierArticle(e, m);
  core::TypeMotDePasseCrypte lu = core::ChaineVersMotDePasseCrypte(u"");
  EXPECT_FALSE(TEleve::GetMotDePasse(archive, lu));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(lu), u"") << "left untouched";
  ASSERT_TRUE(TEleve::GetMotDePasse(e, lu));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(lu), u"K7M2P9");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(MotDePasseEleve(e)), u"K7M2P9");
}

TEST_F(Eleves, TextsOfAStudent) {
  const struct {
    const char16_t *Numero, *Texte;
  } telephones[] = {{u"0612345678", u"06 12 34 56 78"}, {u"+33612345678", u"+33612345678"}, {u"", u""}};
  for (const auto& t : telephones) EXPECT_EQ(MiseEnFormeTelephonePortable(t.Numero), String(t.Texte));
  const Cardinal e = Ligne(Base->XiEleve(), [](TypeEleve& x) {
    x.Nom = u"A";
    x.TelephonePortable.Numero = u"0612345678";
    x.OptionLangueRegionaleA2 = true;
  });
  EXPECT_EQ(StrTelephonePortableEleve(e), u"06 12 34 56 78");
  EXPECT_EQ(TEleve::StrOptionLangueRegionaleActive(e), u"O");
  EXPECT_EQ(TEleve::StrOptionLangueRegionaleActive(Eleve(u"B")), u"N");
  const Cardinal x = Classe(u"6A"), y = Classe(u"6B");
  Appartenance(x, e, kPremiere, kPremiere + 20);
  Appartenance(y, e, kPremiere + 10, kDerniere);
  EXPECT_EQ(TEleve::StrClasseALaDate(e, kPremiere + 5), u"6A");
  EXPECT_EQ(TEleve::StrClasseALaDate(e, kPremiere + 15), u"") << "two classes";
  EXPECT_TRUE(TEleve::EstHistorique(Eleve(u"H")) == false);
  EXPECT_ANY_THROW(TEleve::EstHistorique(999));
}

TEST_F(Eleves, TheExitDateIsCheckedAgainstTheLastGrade) {
  const Cardinal e = Eleve(u"A");
  const TDateTime note = kPremiere + 50;
  NoteDatee(e, note);
  NoteDatee(e, kPremiere + 10);
  const struct {
    TDateTime Date;
    bool Forcer;
    TDateTime Attendu;
  } cas[] = {{0, false, 0}, {0, true, 0}, {note - 1, false, -1}, {note - 1, true, note}, {note, false, note},
             {note + 5, false, note + 5}};
  for (const auto& c : cas) EXPECT_EQ(DateSortieEleveAutorisee(e, c.Forcer, c.Date), c.Attendu) << c.Date;
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, e) << "left on the student";
}

}  // namespace
}  // namespace business::people::vlq_eleve_test

namespace business::people::vlq_eleve_test {
namespace {

using essai::D;
using essai::kDerniere;
using essai::kPremiere;
using essai::Ligne;
using essai::TypeReponse;
using model::assessment::TypeEleve;
namespace mc = model::contracts;

template <class T>
String Texte(const T& A) {
  if constexpr (std::is_enum_v<T>) {
    return Texte(static_cast<int>(A));
  } else if constexpr (std::is_arithmetic_v<T>) {
    const std::string t = std::to_string(A);
    return String(t.begin(), t.end());
  } else if constexpr (std::is_same_v<T, String>) {
    return A;
  } else if constexpr (std::is_same_v<T, core::TCardinalDynArray>) {
    String r = u"[";
    for (Cardinal n : A) r += Texte(n) + u";";
    return r + u"]";
  } else {
    return u"?";
  }
}
inline String Texte(bool A) { return A ? u"1" : u"0"; }
inline String Texte(double A) { return Texte(static_cast<long long>(A)); }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Notes every call as "Operation(arg,arg...)" and answers as told; changes nothing.
class TServiceElevesEssai : public core::TObjetInterfacable, public virtual mc::IServiceEleve {
 public:
  TServiceElevesEssai() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<String> Appels;
  core::TRef<core::IResultat> Noter(const char* AOperation, std::initializer_list<String> AArguments) {
    String t(AOperation, AOperation + std::char_traits<char>::length(AOperation));
    t += u"(";
    bool premier = true;
    for (const String& a : AArguments) {
      if (!premier) t += u",";
      t += a;
      premier = false;
    }
    Appels.push_back(t + u")");
    return business::assessment::essai::Repondre(Reponse);
  }
  core::TRef<core::IResultat> Creer(const core::String& ANom, const core::String& APrenom, core::TDateTime ADateNaissance, core::Cardinal ANumeroClasse, core::Cardinal& ANumeroCree) override { return Noter("Creer", {Texte(ANom), Texte(APrenom), Texte(ADateNaissance), Texte(ANumeroClasse), Texte(ANumeroCree)}); }
  core::TRef<core::IResultat> ModifierDossierMedical(core::Cardinal ANumeroEleve, core::Cardinal ANumeroDossierMedical) override { return Noter("ModifierDossierMedical", {Texte(ANumeroEleve), Texte(ANumeroDossierMedical)}); }
  core::TRef<core::IResultat> ModifierProvenance(core::Cardinal ANumeroEleve, core::Cardinal ANumeroProvenance) override { return Noter("ModifierProvenance", {Texte(ANumeroEleve), Texte(ANumeroProvenance)}); }
  core::TRef<core::IResultat> ModifierStatut(core::Cardinal ANumeroEleve, mc::TypeGenreAnnee AGenreAnnee, core::Cardinal ANumeroStatut) override { return Noter("ModifierStatut", {Texte(ANumeroEleve), Texte(AGenreAnnee), Texte(ANumeroStatut)}); }
  core::TRef<core::IResultat> ModifierMotifDeSortie(core::Cardinal ANumeroEleve, core::Cardinal ANumeroMotifDeSortie) override { return Noter("ModifierMotifDeSortie", {Texte(ANumeroEleve), Texte(ANumeroMotifDeSortie)}); }
  core::TRef<core::IResultat> ModifierNumeroRNE(core::Cardinal ANumeroEleve, const core::String& ANumeroRNE) override { return Noter("ModifierNumeroRNE", {Texte(ANumeroEleve), Texte(ANumeroRNE)}); }
  core::TRef<core::IResultat> ModifierDateDebutScolarite(core::Cardinal ANumeroEleve, core::TDateTime ADateDebutScolarite, mc::TypeGenreAnnee AGenreAnnee) override { return Noter("ModifierDateDebutScolarite", {Texte(ANumeroEleve), Texte(ADateDebutScolarite), Texte(AGenreAnnee)}); }
  core::TRef<core::IResultat> ModifierDateFinScolarite(core::Cardinal ANumeroEleve, core::TDateTime ADateFinScolarite, mc::TypeGenreAnnee AGenreAnnee) override { return Noter("ModifierDateFinScolarite", {Texte(ANumeroEleve), Texte(ADateFinScolarite), Texte(AGenreAnnee)}); }
  core::TRef<core::IResultat> ModifierIdentSconet(core::Cardinal ANumeroEleve, core::Cardinal AIdentSconet) override { return Noter("ModifierIdentSconet", {Texte(ANumeroEleve), Texte(AIdentSconet)}); }
  core::TRef<core::IResultat> ModifierAdhesionTransport(core::Cardinal ANumeroEleve, bool AAdhesionTransportEleve) override { return Noter("ModifierAdhesionTransport", {Texte(ANumeroEleve), Texte(AAdhesionTransportEleve)}); }
  core::TRef<core::IResultat> ModifierProvenanceTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroProvenance, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierProvenanceTableau", {Texte(ATableauEleves), Texte(ANumeroProvenance), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierStatutTableau(const core::TCardinalDynArray& ATableauEleves, mc::TypeGenreAnnee AGenreAnnee, core::Cardinal ANumeroStatut, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierStatutTableau", {Texte(ATableauEleves), Texte(AGenreAnnee), Texte(ANumeroStatut), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierMotifDeSortieTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroMotifDeSortie, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierMotifDeSortieTableau", {Texte(ATableauEleves), Texte(ANumeroMotifDeSortie), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierRepasMidiTableau(const core::TCardinalDynArray& ATableauEleves, bool AAjoutDeRepasMidi, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierRepasMidiTableau", {Texte(ATableauEleves), Texte(AAjoutDeRepasMidi), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierRepasSoirTableau(const core::TCardinalDynArray& ATableauEleves, bool AAjoutDeRepasSoir, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierRepasSoirTableau", {Texte(ATableauEleves), Texte(AAjoutDeRepasSoir), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierSexeTableau(const core::TCardinalDynArray& ATableauEleves, bool ASexe, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierSexeTableau", {Texte(ATableauEleves), Texte(ASexe), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierAdhesionTransportTableau(const core::TCardinalDynArray& ATableauEleves, bool AAdhesionTransportEleve, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAdhesionTransportTableau", {Texte(ATableauEleves), Texte(AAdhesionTransportEleve), Texte(AOption)}); }
  core::TRef<core::IResultat> Modifier(core::Cardinal ANumeroEleve, const mc::TypeEleve& AEleve, bool ATenterDeRestaurer) override { return Noter("Modifier", {Texte(ANumeroEleve), String(u"?"), Texte(ATenterDeRestaurer)}); }
  core::TRef<core::IResultat> ModifierNom(core::Cardinal ANumeroEleve, const core::String& ANom) override { return Noter("ModifierNom", {Texte(ANumeroEleve), Texte(ANom)}); }
  core::TRef<core::IResultat> ModifierPrenom(core::Cardinal ANumeroEleve, const core::String& APrenom) override { return Noter("ModifierPrenom", {Texte(ANumeroEleve), Texte(APrenom)}); }
  core::TRef<core::IResultat> ModifierPrenom2(core::Cardinal ANumeroEleve, const core::String& APrenom2) override { return Noter("ModifierPrenom2", {Texte(ANumeroEleve), Texte(APrenom2)}); }
  core::TRef<core::IResultat> ModifierPrenom3(core::Cardinal ANumeroEleve, const core::String& APrenom3) override { return Noter("ModifierPrenom3", {Texte(ANumeroEleve), Texte(APrenom3)}); }
  core::TRef<core::IResultat> ModifierDateNaissance(core::Cardinal ANumeroEleve, core::TDateTime ADateNaissance) override { return Noter("ModifierDateNaissance", {Texte(ANumeroEleve), Texte(ADateNaissance)}); }
  core::TRef<core::IResultat> ModifierLieuNaissance(core::Cardinal ANumeroEleve, core::Cardinal ANumeroLieu) override { return Noter("ModifierLieuNaissance", {Texte(ANumeroEleve), Texte(ANumeroLieu)}); }
  core::TRef<core::IResultat> ModifierLieuNaissanceTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroLieu, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierLieuNaissanceTableau", {Texte(ATableauEleves), Texte(ANumeroLieu), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierNationalite(core::Cardinal ANumeroEleve, core::Cardinal ANumeroPays) override { return Noter("ModifierNationalite", {Texte(ANumeroEleve), Texte(ANumeroPays)}); }
  core::TRef<core::IResultat> ModifierNationaliteTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroPays, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierNationaliteTableau", {Texte(ATableauEleves), Texte(ANumeroPays), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierNumeroNational(core::Cardinal ANumeroEleve, const core::String& ANational) override { return Noter("ModifierNumeroNational", {Texte(ANumeroEleve), Texte(ANational)}); }
  core::TRef<core::IResultat> ModifierRedoublantStatut(core::Cardinal ANumeroEleve, bool ARedoublant) override { return Noter("ModifierRedoublantStatut", {Texte(ANumeroEleve), Texte(ARedoublant)}); }
  core::TRef<core::IResultat> ModifierRedoublantStatutTableau(const core::TCardinalDynArray& ATableauEleves, bool ARedoublant, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierRedoublantStatutTableau", {Texte(ATableauEleves), Texte(ARedoublant), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierSexe(core::Cardinal ANumeroEleve, bool ASexe) override { return Noter("ModifierSexe", {Texte(ANumeroEleve), Texte(ASexe)}); }
  core::TRef<core::IResultat> ModifierAdresse1(core::Cardinal ANumeroEleve, const core::String& AAdresse1) override { return Noter("ModifierAdresse1", {Texte(ANumeroEleve), Texte(AAdresse1)}); }
  core::TRef<core::IResultat> ModifierAdresse2(core::Cardinal ANumeroEleve, const core::String& AAdresse2) override { return Noter("ModifierAdresse2", {Texte(ANumeroEleve), Texte(AAdresse2)}); }
  core::TRef<core::IResultat> ModifierAdresse3(core::Cardinal ANumeroEleve, const core::String& AAdresse3) override { return Noter("ModifierAdresse3", {Texte(ANumeroEleve), Texte(AAdresse3)}); }
  core::TRef<core::IResultat> ModifierAdresse4(core::Cardinal ANumeroEleve, const core::String& AAdresse4) override { return Noter("ModifierAdresse4", {Texte(ANumeroEleve), Texte(AAdresse4)}); }
  core::TRef<core::IResultat> ModifierCodePostal(core::Cardinal ANumeroEleve, const core::String& ACodePostal) override { return Noter("ModifierCodePostal", {Texte(ANumeroEleve), Texte(ACodePostal)}); }
  core::TRef<core::IResultat> ModifierVille(core::Cardinal ANumeroEleve, const core::String& AVille) override { return Noter("ModifierVille", {Texte(ANumeroEleve), Texte(AVille)}); }
  core::TRef<core::IResultat> ModifierPays(core::Cardinal ANumeroEleve, core::Cardinal ANumeroPays) override { return Noter("ModifierPays", {Texte(ANumeroEleve), Texte(ANumeroPays)}); }
  core::TRef<core::IResultat> ModifierPaysTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroPays, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierPaysTableau", {Texte(ATableauEleves), Texte(ANumeroPays), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierEmail(core::Cardinal ANumeroEleve, const core::String& AEmail) override { return Noter("ModifierEmail", {Texte(ANumeroEleve), Texte(AEmail)}); }
  core::TRef<core::IResultat> ModifierTelephonePortable(core::Cardinal ANumeroEleve, const core::String& ATelephonePortable) override { return Noter("ModifierTelephonePortable", {Texte(ANumeroEleve), Texte(ATelephonePortable)}); }
  core::TRef<core::IResultat> ModifierIndicatifTelephonique(core::Cardinal ANumeroEleve, const core::String& AIndicatif) override { return Noter("ModifierIndicatifTelephonique", {Texte(ANumeroEleve), Texte(AIndicatif)}); }
  core::TRef<core::IResultat> MettreAJourIndicatifsTelephonique(const core::String& AAncienIndicatif, const core::String& ANouvelIndicatif, objectdb::TypeOptionOperationTableau AOption) override { return Noter("MettreAJourIndicatifsTelephonique", {Texte(AAncienIndicatif), Texte(ANouvelIndicatif), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierSMSAutorise(core::Cardinal ANumeroEleve, bool ASMSAutorise) override { return Noter("ModifierSMSAutorise", {Texte(ANumeroEleve), Texte(ASMSAutorise)}); }
  core::TRef<core::IResultat> ModifierSMSAutoriseTableau(const core::TCardinalDynArray& ATableauEleves, bool ASMSAutorise, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierSMSAutoriseTableau", {Texte(ATableauEleves), Texte(ASMSAutorise), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierEmailAutorise(core::Cardinal ANumeroEleve, bool AEmailAutorise) override { return Noter("ModifierEmailAutorise", {Texte(ANumeroEleve), Texte(AEmailAutorise)}); }
  core::TRef<core::IResultat> ModifierEmailAutoriseTableau(const core::TCardinalDynArray& ATableauEleves, bool AEmailAutorise, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierEmailAutoriseTableau", {Texte(ATableauEleves), Texte(AEmailAutorise), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierOptionHistoireDesArts(core::Cardinal ANumeroEleve, bool AOptionHistoireDesArts) override { return Noter("ModifierOptionHistoireDesArts", {Texte(ANumeroEleve), Texte(AOptionHistoireDesArts)}); }
  core::TRef<core::IResultat> ModifierOptionHistoireDesArtsTableau(const core::TCardinalDynArray& ATableauEleves, bool AOptionHistoireDesArts, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierOptionHistoireDesArtsTableau", {Texte(ATableauEleves), Texte(AOptionHistoireDesArts), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierDernierEtablissement(core::Cardinal ANumeroEleve, core::Cardinal ANumeroEtablissement) override { return Noter("ModifierDernierEtablissement", {Texte(ANumeroEleve), Texte(ANumeroEtablissement)}); }
  core::TRef<core::IResultat> ModifierDernierEtablissementTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroEtablissement, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierDernierEtablissementTableau", {Texte(ATableauEleves), Texte(ANumeroEtablissement), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierLogin(core::Cardinal ANumeroEleve, const core::String& ALogin) override { return Noter("ModifierLogin", {Texte(ANumeroEleve), Texte(ALogin)}); }
  core::TRef<core::IResultat> ModifierMotDePasse(core::Cardinal ANumeroEleve, const core::String& AMotDePasse, bool AMasquerLeMot) override { return Noter("ModifierMotDePasse", {Texte(ANumeroEleve), Texte(AMotDePasse), Texte(AMasquerLeMot)}); }
  core::TRef<core::IResultat> ModifierLoginENT(core::Cardinal ANumeroEleve, const core::String& ALoginENT) override { return Noter("ModifierLoginENT", {Texte(ANumeroEleve), Texte(ALoginENT)}); }
  core::TRef<core::IResultat> ModifierLoginCAS(core::Cardinal ANumeroEleve, const core::String& ALoginCAS) override { return Noter("ModifierLoginCAS", {Texte(ANumeroEleve), Texte(ALoginCAS)}); }
  core::TRef<core::IResultat> ModifierDateSortieEtablissement(core::Cardinal ANumeroEleve, core::TDateTime ADateSortieEtablissement, bool AForcerSortieALaDateDeLaDerniereNote, bool ARepercuterDateSortieAuxGroupesEtALaDernierClasse) override { return Noter("ModifierDateSortieEtablissement", {Texte(ANumeroEleve), Texte(ADateSortieEtablissement), Texte(AForcerSortieALaDateDeLaDerniereNote), Texte(ARepercuterDateSortieAuxGroupesEtALaDernierClasse)}); }
  core::TRef<core::IResultat> ModifierDateSortieEtablissementTableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADateSortieEtablissement, bool ARepercuterDateSortieAuxGroupesEtALaDernierClasse, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierDateSortieEtablissementTableau", {Texte(ATableauEleves), Texte(ADateSortieEtablissement), Texte(ARepercuterDateSortieAuxGroupesEtALaDernierClasse), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierDateEntreeEtablissement(core::Cardinal ANumeroEleve, core::TDateTime ADateEntreeEtablissement) override { return Noter("ModifierDateEntreeEtablissement", {Texte(ANumeroEleve), Texte(ADateEntreeEtablissement)}); }
  core::TRef<core::IResultat> ModifierDateEntreeEtablissementTableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADateEntreeEtablissement, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierDateEntreeEtablissementTableau", {Texte(ATableauEleves), Texte(ADateEntreeEtablissement), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierRegimeEleve(core::Cardinal ANumeroEleve, core::Cardinal ANumeroRegimeEleve) override { return Noter("ModifierRegimeEleve", {Texte(ANumeroEleve), Texte(ANumeroRegimeEleve)}); }
  core::TRef<core::IResultat> ModifierRegimeTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroRegimeEleve, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierRegimeTableau", {Texte(ATableauEleves), Texte(ANumeroRegimeEleve), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierRegimeHebdomadaire(core::Cardinal ANumeroEleve, const mc::TypeRepasEleve& ARegimeQuotidien) override { return Noter("ModifierRegimeHebdomadaire", {Texte(ANumeroEleve), String(u"?")}); }
  core::TRef<core::IResultat> ModifierRegimeQuotidien(core::Cardinal ANumeroEleve, const mc::TypeRepasEleve& ARegimeQuotidien, core::Cardinal ANumeroJour) override { return Noter("ModifierRegimeQuotidien", {Texte(ANumeroEleve), String(u"?"), Texte(ANumeroJour)}); }
  core::TRef<core::IResultat> ModifierRegimeQuotidienTableau(const core::TCardinalDynArray& ATableauEleves, const mc::TypeRepasEleve& ARegimeQuotidien, core::Cardinal ANumeroJour, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierRegimeQuotidienTableau", {Texte(ATableauEleves), String(u"?"), Texte(ANumeroJour), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierNumeroGEPEleve(core::Cardinal ANumeroEleve, const core::String& ANumeroEleveGEP) override { return Noter("ModifierNumeroGEPEleve", {Texte(ANumeroEleve), Texte(ANumeroEleveGEP)}); }
  core::TRef<core::IResultat> ModifierOptionLangueRegionaleA2(core::Cardinal ANumeroEleve, bool AOptionLangueRegionaleA2) override { return Noter("ModifierOptionLangueRegionaleA2", {Texte(ANumeroEleve), Texte(AOptionLangueRegionaleA2)}); }
  core::TRef<core::IResultat> ModifierOptionLangueRegionaleA2Tableau(const core::TCardinalDynArray& ATableauEleves, bool AOptionLangueRegionaleA2, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierOptionLangueRegionaleA2Tableau", {Texte(ATableauEleves), Texte(AOptionLangueRegionaleA2), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierAvisBrevet(core::Cardinal ANumeroEleve, mc::TypeAvisBrevet AAvisBrevet) override { return Noter("ModifierAvisBrevet", {Texte(ANumeroEleve), Texte(AAvisBrevet)}); }
  core::TRef<core::IResultat> ModifierAvisBrevetTableau(const core::TCardinalDynArray& ATableauEleves, mc::TypeAvisBrevet AAvisBrevet, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAvisBrevetTableau", {Texte(ATableauEleves), Texte(AAvisBrevet), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierEvaluationA2LangueRegionale(core::Cardinal ANumeroEleve, core::Cardinal AEvaluationA2LangueRegionale) override { return Noter("ModifierEvaluationA2LangueRegionale", {Texte(ANumeroEleve), Texte(AEvaluationA2LangueRegionale)}); }
  core::TRef<core::IResultat> ModifierEvaluationA2LangueRegionaleTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal AEvaluationA2LangueRegionale, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierEvaluationA2LangueRegionaleTableau", {Texte(ATableauEleves), Texte(AEvaluationA2LangueRegionale), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierAppel(core::Cardinal ANumeroEleve, bool AAppel) override { return Noter("ModifierAppel", {Texte(ANumeroEleve), Texte(AAppel)}); }
  core::TRef<core::IResultat> ModifierAppelTableau(const core::TCardinalDynArray& ATableauEleves, bool AAppel, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAppelTableau", {Texte(ATableauEleves), Texte(AAppel), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierNiveauASSR(core::Cardinal ANumeroEleve, mc::TypeNiveauASSR ANiveauASSR) override { return Noter("ModifierNiveauASSR", {Texte(ANumeroEleve), Texte(ANiveauASSR)}); }
  core::TRef<core::IResultat> ModifierNiveauASSRTableau(const core::TCardinalDynArray& ATableauEleves, mc::TypeNiveauASSR ANiveauASSR, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierNiveauASSRTableau", {Texte(ATableauEleves), Texte(ANiveauASSR), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierExamenScolaire(core::Cardinal ANumeroEleve, core::Cardinal ANumeroExamenScolaire) override { return Noter("ModifierExamenScolaire", {Texte(ANumeroEleve), Texte(ANumeroExamenScolaire)}); }
  core::TRef<core::IResultat> ModifierExamenScolaireTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroExamenScolaire, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierExamenScolaireTableau", {Texte(ATableauEleves), Texte(ANumeroExamenScolaire), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierAttributHistorique(core::Cardinal ANumeroEleve, bool AHistorique) override { return Noter("ModifierAttributHistorique", {Texte(ANumeroEleve), Texte(AHistorique)}); }
  core::TRef<core::IResultat> ModifierMEFAnneePrecedente(core::Cardinal ANumeroEleve, core::Cardinal ANumeroMEF) override { return Noter("ModifierMEFAnneePrecedente", {Texte(ANumeroEleve), Texte(ANumeroMEF)}); }
  core::TRef<core::IResultat> ModifierMEFAnneePrecedenteTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroMEF, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierMEFAnneePrecedenteTableau", {Texte(ATableauEleves), Texte(ANumeroMEF), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierMEFPourLAnnee(core::Cardinal ANumeroEleve, core::Cardinal ANumeroMEF, mc::TypeGenreAnnee AAnnee) override { return Noter("ModifierMEFPourLAnnee", {Texte(ANumeroEleve), Texte(ANumeroMEF), Texte(AAnnee)}); }
  core::TRef<core::IResultat> ModifierMEFPourLAnneeTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroMEF, mc::TypeGenreAnnee AAnnee, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierMEFPourLAnneeTableau", {Texte(ATableauEleves), Texte(ANumeroMEF), Texte(AAnnee), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierClasseAnneePrecedente(core::Cardinal ANumeroEleve, const core::String& AClasse) override { return Noter("ModifierClasseAnneePrecedente", {Texte(ANumeroEleve), Texte(AClasse)}); }
  core::TRef<core::IResultat> ModifierClasseAnneePrecedenteTableau(const core::TCardinalDynArray& ATableauEleves, const core::String& AClasse, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierClasseAnneePrecedenteTableau", {Texte(ATableauEleves), Texte(AClasse), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierEtablissementAnneePrecedente(core::Cardinal ANumeroEleve, core::Cardinal ANumeroEtablissement) override { return Noter("ModifierEtablissementAnneePrecedente", {Texte(ANumeroEleve), Texte(ANumeroEtablissement)}); }
  core::TRef<core::IResultat> ModifierEtablissementAnneePrecedenteTableau(const core::TCardinalDynArray& ATableauEleves, core::Cardinal ANumeroEtablissement, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierEtablissementAnneePrecedenteTableau", {Texte(ATableauEleves), Texte(ANumeroEtablissement), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierLoginENTTableau(const core::TCardinalDynArray& ATableauEleves, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierLoginENTTableau", {Texte(ATableauEleves), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierASSR1(core::Cardinal ANumeroEleve, mc::TypeEtatAttestation AASSR1) override { return Noter("ModifierASSR1", {Texte(ANumeroEleve), Texte(AASSR1)}); }
  core::TRef<core::IResultat> ModifierASSR1Tableau(const core::TCardinalDynArray& ATableauEleves, mc::TypeEtatAttestation AASSR1, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierASSR1Tableau", {Texte(ATableauEleves), Texte(AASSR1), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierDateASSR1(core::Cardinal ANumeroEleve, core::TDateTime ADateASSR1) override { return Noter("ModifierDateASSR1", {Texte(ANumeroEleve), Texte(ADateASSR1)}); }
  core::TRef<core::IResultat> ModifierDateASSR1Tableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADateASSR1, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierDateASSR1Tableau", {Texte(ATableauEleves), Texte(ADateASSR1), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierASSR2(core::Cardinal ANumeroEleve, mc::TypeEtatAttestation AASSR2) override { return Noter("ModifierASSR2", {Texte(ANumeroEleve), Texte(AASSR2)}); }
  core::TRef<core::IResultat> ModifierASSR2Tableau(const core::TCardinalDynArray& ATableauEleves, mc::TypeEtatAttestation AASSR2, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierASSR2Tableau", {Texte(ATableauEleves), Texte(AASSR2), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierDateASSR2(core::Cardinal ANumeroEleve, core::TDateTime ADateASSR2) override { return Noter("ModifierDateASSR2", {Texte(ANumeroEleve), Texte(ADateASSR2)}); }
  core::TRef<core::IResultat> ModifierDateASSR2Tableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADateASSR2, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierDateASSR2Tableau", {Texte(ATableauEleves), Texte(ADateASSR2), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierPSC1(core::Cardinal ANumeroEleve, mc::TypeEtatAttestation APSC1) override { return Noter("ModifierPSC1", {Texte(ANumeroEleve), Texte(APSC1)}); }
  core::TRef<core::IResultat> ModifierPSC1Tableau(const core::TCardinalDynArray& ATableauEleves, mc::TypeEtatAttestation APSC1, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierPSC1Tableau", {Texte(ATableauEleves), Texte(APSC1), Texte(AOption)}); }
  core::TRef<core::IResultat> ModifierDatePSC1(core::Cardinal ANumeroEleve, core::TDateTime ADatePSC1) override { return Noter("ModifierDatePSC1", {Texte(ANumeroEleve), Texte(ADatePSC1)}); }
  core::TRef<core::IResultat> ModifierDatePSC1Tableau(const core::TCardinalDynArray& ATableauEleves, core::TDateTime ADatePSC1, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierDatePSC1Tableau", {Texte(ATableauEleves), Texte(ADatePSC1), Texte(AOption)}); }
  core::TRef<core::IResultat> Supprimer(core::Cardinal ANumeroEleve) override { return Noter("Supprimer", {Texte(ANumeroEleve)}); }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauEleves, objectdb::TypeOptionOperationTableau AOption) override { return Noter("SupprimerTableau", {Texte(ATableauEleves), Texte(AOption)}); }
  core::TRef<core::IResultat> RemplirTableauSansPhoto(core::TCardinalDynArray& ATableauEleves) override { return Noter("RemplirTableauSansPhoto", {Texte(ATableauEleves)}); }
  void ReserverIdentSconetSiNonAttribue(core::Cardinal ANumeroEleve, core::Cardinal& AIdentSconetTrouve) override { Noter("ReserverIdentSconetSiNonAttribue", {Texte(ANumeroEleve), Texte(AIdentSconetTrouve)}); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceEleve>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// Deletions noted; the rest answers nothing.
class TServiceOrientationsEssai : public core::TObjetInterfacable, public virtual mc::IServiceOrientationEleve {
 public:
  TServiceOrientationsEssai() : core::TObjetInterfacable(true) {}
  std::vector<Cardinal> Supprimes;
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeOrientationEleve&, Cardinal&) override { return {}; }
  core::TRef<core::IResultat> Creer(Cardinal, mc::TypeGenreOrientation, Cardinal, mc::TypeOrigineSaisieOrientation,
                                    Cardinal&) override {
    return {};
  }
  core::TRef<core::IResultat> Modifier(Cardinal, const mc::TypeOrientationEleve&) override { return {}; }
  core::TRef<core::IResultat> ModifierZone(Cardinal, Cardinal) override { return {}; }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    Supprimes.push_back(ANumero);
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceOrientationEleve>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

class ElevesEtServices : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Service = core::CreerRef<TServiceElevesEssai>();
    Orientations = core::CreerRef<TServiceOrientationsEssai>();
    Groupes = core::CreerRef<essai::TServiceGroupesEssai>(Base->XiRelationGroupeEleve());
    Proxies.Ajouter<mc::IServiceEleve>(static_cast<core::IInterface*>(Service.Get()));
    Proxies.Ajouter<mc::IServiceOrientationEleve>(static_cast<core::IInterface*>(Orientations.Get()));
    Proxies.Ajouter<mc::IServiceRelationGroupeEleve>(static_cast<core::IInterface*>(Groupes.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    InstallerSourceSecreteMotsDePasse({});
    TFixtureBase::TearDown();
  }
  template <class F>
  Cardinal EleveAvec(F ARemplir) {
    return Ligne(Base->XiEleve(), [&](TypeEleve& e) {
      e.Nom = u"NOM" + Texte(++FCompteur);
      ARemplir(e);
    });
  }
  core::TRef<TServiceElevesEssai> Service;
  core::TRef<TServiceOrientationsEssai> Orientations;
  core::TRef<essai::TServiceGroupesEssai> Groupes;
  essai::TProxiesEssai Proxies;
  int FCompteur = 0;
};

TEST_F(ElevesEtServices, StudentWrappersAnswerAsTheServiceDoesAndPassTheirArguments) {
  const Cardinal e = Eleve(u"A");
  const struct {
    const char* Nom;
    std::function<bool()> Appel;
    const char16_t* Attendu;
  } cas[] = {
      {"ident", [&] { return ModifierIdentSconetEleve(e, 4294967295u); }, u"ModifierIdentSconet(1,4294967295)"},
      {"history", [&] { return ModifierAttributHistoriqueEleve(e, true); }, u"ModifierAttributHistorique(1,1)"},
      {"last school", [&] { return ModifierDernierEtablissementEleves({e, 7}, 3); },
       u"ModifierDernierEtablissementTableau([1;7;],3,1)"},
      {"exam", [&] { return ModifierExamenScolaireEleves({e}, 2); }, u"ModifierExamenScolaireTableau([1;],2,1)"},
      {"delete", [&] { return SupprimerEleves({e}); }, u"SupprimerTableau([1;],1)"},
  };
  for (const auto& c : cas) {
    for (const auto& r : business::assessment::essai::kReponses) {
      Service->Reponse = r.Reponse;
      Service->Appels.clear();
      EXPECT_EQ(c.Appel(), r.Attendu) << c.Nom << " " << static_cast<int>(r.Reponse);
      ASSERT_EQ(Service->Appels.size(), 1u) << c.Nom;
      EXPECT_EQ(Service->Appels[0], String(c.Attendu)) << c.Nom;
    }
  }
  Service->Reponse = TypeReponse::Nil;
  Service->Appels.clear();
  EXPECT_TRUE(SupprimerEleves({})) << "an empty array calls nothing";
  EXPECT_TRUE(Service->Appels.empty());
  Base->XiEleve()->AccederParNumero(e);
  EXPECT_TRUE(ModifierAttributHistoriqueEleveCourant(false));
  EXPECT_EQ(Service->Appels.back(), u"ModifierAttributHistorique(1,0)");
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(ModifierIdentSconetEleve(e, 1)) << "no proxy list";
}

TEST_F(ElevesEtServices, TheCasLoginCrossesTheContractEncodedOnly) {
  const Cardinal e = Eleve(u"A");
  const auto login = core::ChaineVersLoginCrypte(u"jdupont");
  ASSERT_TRUE(ModifierLoginCASEleve(e, login));
  ASSERT_EQ(Service->Appels.size(), 1u);
  const String appel = Service->Appels[0];
  EXPECT_EQ(appel, u"ModifierLoginCAS(1," + core::LoginCrypteVersHexa(login) + u")");
  EXPECT_EQ(appel.find(u"JDUPONT"), String::npos);
  EXPECT_EQ(appel.find(u"jdupont"), String::npos);
}

TEST_F(ElevesEtServices, OnlyFilledAttestationsAreCopiedAndFailuresAreIgnored) {
  using model::assessment::TypeEtatAttestation;
  const Cardinal e = Eleve(u"A");
  const struct {
    TypeEtatAttestation A1, A2;
    std::vector<String> Appels;
  } cas[] = {
      {TypeEtatAttestation::ATT_NonRempli, TypeEtatAttestation::ATT_NonRempli, {}},
      {TypeEtatAttestation::ATT_Delivree, TypeEtatAttestation::ATT_NonRempli, {u"ModifierASSR1(1,1)"}},
      {TypeEtatAttestation::ATT_NonRempli, TypeEtatAttestation::ATT_NonDelivree, {u"ModifierASSR2(1,2)"}},
      {TypeEtatAttestation::ATT_NonDelivree, TypeEtatAttestation::ATT_Delivree,
       {u"ModifierASSR1(1,2)", u"ModifierASSR2(1,1)"}},
  };
  Service->Reponse = TypeReponse::Exception;  // the second call is made all the same
  for (const auto& c : cas) {
    Service->Appels.clear();
    TypeEleve modele;
    modele.ASSR1 = c.A1;
    modele.ASSR2 = c.A2;
    RecopierAttestationsASSR(e, modele);
    EXPECT_EQ(Service->Appels, c.Appels);
  }
}

TEST_F(ElevesEtServices, RemovalTakesTheStudentOutOfHisGroupsOverThePeriodThenOutOfHisClasses) {
  const Cardinal e = Eleve(u"A"), g1 = essai::Groupe(*Base, u"G1"), g2 = essai::Groupe(*Base, u"G2");
  const TDateTime a = kPremiere + 30, b = kPremiere + 60;
  essai::AppartenanceGroupe(*Base, g1, e, kPremiere, kDerniere);
  essai::AppartenanceGroupe(*Base, g2, e, b + 10, kDerniere);  // not in the period
  RetirerEleveDeSesClassesEtGroupes(e, a, b);
  EXPECT_EQ(Groupes->Appels, (std::vector<std::string>{"SupprimerEleveDuGroupe " + std::to_string(g1)}));
  std::vector<std::pair<TDateTime, TDateTime>> reste;
  for (Cardinal n : Base->XiRelationGroupeEleve()->NumerosArticlesDEleveNumero(e))
    if (Base->XiRelationGroupeEleve()->Lire(n)->NumeroGroupe == g1)
      reste.emplace_back(Base->XiRelationGroupeEleve()->Lire(n)->DateDebut, Base->XiRelationGroupeEleve()->Lire(n)->DateFin);
  EXPECT_EQ(reste, (std::vector<std::pair<TDateTime, TDateTime>>{{kPremiere, a - 1}}));
}

TEST_F(ElevesEtServices, MealsFollowTheCurrentYearsDietAndTheWeeklyRegime) {
  using model::params::TypeGenreRepasEleve;
  auto* regimes = Base->XiRegimeEleve();
  const Cardinal midi = Ligne(regimes, [](model::shared::TypeRegimeEleve& r) {
    r.LibelleLong = u"DP";
    r.GenreRegime.Inclure(TypeGenreRepasEleve::RepasMidi);
  });
  const Cardinal externe = Ligne(regimes, [](model::shared::TypeRegimeEleve& r) { r.LibelleLong = u"EXT"; });
  const TDateTime jour = D(2026, 9, 14);
  const core::Integer j = Base->ParametresGrille()->DateEnJourHebdo(jour);
  const auto eleve = [&](Cardinal ARegime, Cardinal ARegimePrecedent, bool AMidiCeJour) {
    return EleveAvec([&](TypeEleve& e) {
      e.InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime = ARegime;
      e.InfoAnnees[model::assessment::TypeGenreAnnee::IA_Precedente].NumeroRegime = ARegimePrecedent;
      for (auto& r : e.RegimeHebdomadaire) r.Inclure(TypeGenreRepasEleve::RepasSoir);
      if (AMidiCeJour) e.RegimeHebdomadaire[static_cast<size_t>(j)].Inclure(TypeGenreRepasEleve::RepasMidi);
    });
  };
  const struct {
    const char* Nom;
    Cardinal Eleve;
    TypeGenreRepasEleve Repas;
    bool Attendu;
  } cas[] = {
      {"lunch in diet and regime", eleve(midi, 0, true), TypeGenreRepasEleve::RepasMidi, true},
      {"lunch in diet, not that day", eleve(midi, 0, false), TypeGenreRepasEleve::RepasMidi, false},
      {"no diet this year", eleve(0, midi, true), TypeGenreRepasEleve::RepasMidi, false},
      {"diet row missing", eleve(99, 0, true), TypeGenreRepasEleve::RepasMidi, false},
      {"diet without that meal", eleve(midi, 0, true), TypeGenreRepasEleve::RepasSoir, false},
      {"diet without any meal", eleve(externe, 0, true), TypeGenreRepasEleve::RepasMidi, false},
      {"missing student", 999, TypeGenreRepasEleve::RepasMidi, false},
  };
  for (const auto& c : cas) EXPECT_EQ(ElevePrendRepas(c.Eleve, c.Repas, jour), c.Attendu) << c.Nom;
  EXPECT_TRUE(RegimeComprendRepasMidi(midi));
  EXPECT_FALSE(RegimeComprendRepasMidi(externe));
  EXPECT_FALSE(RegimeComprendRepas(0, TypeGenreRepasEleve::RepasMidi));
  std::vector<Cardinal> vus;
  ParcourirRegimes([&] {
    vus.push_back(regimes->NumArticleCourant);
    return false;
  });
  EXPECT_EQ(vus, (std::vector<Cardinal>{midi, externe}));
  regimes->AccederParNumero(midi);
  EXPECT_TRUE(RegimeCourantComprendRepasMidi());
}

TEST_F(ElevesEtServices, OrientationKindsOfANotationPeriod) {
  using model::shared::TypeNotationSemestrielle;
  using model::shared::TypeNotationTrimestrielle;
  using GN = model::params::TypeGenreNotation;
  using GO = TypeGenreOrientation;
  const auto periode = [&](GN AGenre, TypeNotationTrimestrielle AT, TypeNotationSemestrielle AS) {
    return Ligne(Base->XiPeriodeNotation(), [&](model::assessment::TypePeriodeNotation& p) {
      p.Libelle = model::assessment::TypeChaineCourte20(u"P" + Texte(Base->XiPeriodeNotation()->NombreArticles()));
      p.InfosPeriodeNotation.GenreNotation = AGenre;
      p.InfosPeriodeNotation.NotationTrimestrielle = AT;
      p.InfosPeriodeNotation.NotationSemestrielle = AS;
    });
  };
  const Cardinal t2 = periode(GN::Trimestrielle, TypeNotationTrimestrielle::Trimestre2, TypeNotationSemestrielle::Semestre2);
  const Cardinal t3 = periode(GN::Trimestrielle, TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre1);
  const Cardinal s1 = periode(GN::Semestrielle, TypeNotationTrimestrielle::Trimestre2, TypeNotationSemestrielle::Semestre1);
  const Cardinal s2 = periode(GN::Semestrielle, TypeNotationTrimestrielle::Trimestre3, TypeNotationSemestrielle::Semestre2);
  const Cardinal an = periode(GN::Annuelle, TypeNotationTrimestrielle::Trimestre1, TypeNotationSemestrielle::Semestre1);
  const struct {
    Cardinal Periode;
    GO Genre;
    bool Attendu;
  } cas[] = {{t2, GO::CO_DemandeFamilleT2, true}, {t2, GO::CO_AvisConseil, true}, {t2, GO::CO_DecisionConseil, false},
             {an, GO::CO_DecisionConseil, true},  {an, GO::CO_DemandeFamilleT3, true}, {an, GO::CO_DemandeFamilleT2, false},
             {s1, GO::CO_AvisConseil, true},      {s1, GO::CO_DemandeFamilleT3, false}, {s2, GO::CO_DecisionConseil, true},
             {t3, GO::CO_DemandeFamilleT3, true}, {t3, GO::CO_DemandeFamilleT2, false}, {t2, GO::CO_DecisionDefinitive, false},
             {an, GO::CO_OrientationEffective, false}, {999, GO::CO_DemandeFamilleT2, false}};
  Base->XiPeriodeNotation()->AccederParNumero(s1);
  for (const auto& c : cas)
    EXPECT_EQ(PeriodeNotationEstDeGenre(c.Periode, c.Genre), c.Attendu)
        << c.Periode << " " << static_cast<int>(c.Genre);
  EXPECT_EQ(Base->XiPeriodeNotation()->NumArticleCourant, s1) << "cursor kept";
}

TEST_F(ElevesEtServices, OrientationRowsAreWalkedAndFoundByStudentStepAndRankWhileTheirWrappersCallTheService) {
  const Cardinal e = Eleve(u"A"), autre = Eleve(u"B"), sans = Eleve(u"C");
  const auto orientation = [&](Cardinal AEleve, TypeGenreOrientation AGenre, Cardinal AOrdre) {
    return Ligne(Base->XiOrientationEleve(), [&](model::schoollife::TypeOrientationEleve& o) {
      o.NumeroEleve = AEleve;
      o.GenreOrientation = AGenre;
      o.Ordre = AOrdre;
    });
  };
  const Cardinal avis = orientation(e, TypeGenreOrientation::CO_AvisConseil, 1);
  orientation(autre, TypeGenreOrientation::CO_DemandeFamilleT2, 1);
  const Cardinal t2b = orientation(e, TypeGenreOrientation::CO_DemandeFamilleT2, 2);
  const Cardinal t2a = orientation(e, TypeGenreOrientation::CO_DemandeFamilleT2, 1);
  auto* table = Base->XiOrientationEleve();
  table->AccederParNumero(avis);
  Base->XiEleve()->AccederParNumero(e);
  std::vector<Cardinal> visites;
  EXPECT_FALSE(ParcourirOrientationsEleveCourant([&] { return visites.push_back(table->NumArticleCourant), false; }));
  EXPECT_EQ(visites, (std::vector<Cardinal>{t2a, t2b, avis})) << "his rows only, by step then rank";
  EXPECT_EQ(table->NumArticleCourant, avis) << "cursor kept";
  visites.clear();
  EXPECT_TRUE(ParcourirOrientationsEleveCourant([&] { return visites.push_back(table->NumArticleCourant), true; }));
  EXPECT_EQ(visites, std::vector<Cardinal>{t2a});
  Base->XiEleve()->AccederParNumero(sans);
  EXPECT_FALSE(ParcourirOrientationsEleveCourant([&] { return visites.push_back(0), false; }));
  EXPECT_EQ(visites.size(), 1u);
  EXPECT_TRUE(PositionnerOrientationEleve(e, 2, TypeGenreOrientation::CO_DemandeFamilleT2));
  EXPECT_EQ(table->NumArticleCourant, t2b);
  EXPECT_FALSE(PositionnerOrientationEleve(e, 3, TypeGenreOrientation::CO_DemandeFamilleT2));
  EXPECT_EQ(table->NumArticleCourant, 0u) << "on no row";
  EXPECT_TRUE(SupprimerOrientationEleve(5));
  EXPECT_EQ(Orientations->Supprimes, std::vector<Cardinal>{5});
  const String cles[] = {u"VlqOrientationEleveAucun", u"VlqOrientationEleveFavorable", u"VlqOrientationEleveReserve",
                         u"VlqOrientationEleveDefavorable", u"VlqOrientationEleveTresFav"};
  for (core::Byte v = 0; v < 5; ++v) {
    String t = u"avant";
    StrAvisOrientation(v, t);
    EXPECT_EQ(t, core::Traduire(cles[v]));
  }
  String t = u"avant";
  StrAvisOrientation(5, t);
  EXPECT_EQ(t, u"avant") << "an unknown opinion leaves the text";
}

TEST_F(ElevesEtServices, RandomIdentifiersAreSixteenCharactersOfTheSecretSourceEncodedAsALogin) {
  std::vector<int> demandes;
  InstallerSourceSecreteMotsDePasse([&](int n) {
    demandes.push_back(n);
    return String(u"ABCDEFGH12345678");
  });
  const auto fixe = GenererIdentifiantAleatoire();
  EXPECT_EQ(demandes, std::vector<int>{16});
  EXPECT_EQ(core::LoginCrypteVersChaine(fixe), u"ABCDEFGH12345678");
  InstallerSourceSecreteMotsDePasse({});
  const String texte = core::LoginCrypteVersChaine(GenererIdentifiantAleatoire());
  ASSERT_EQ(texte.size(), 16u);
  EXPECT_EQ(std::set<char16_t>(texte.begin(), texte.end()).size(), 16u);
  for (char16_t c : texte) EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'));
}

TEST_F(ElevesEtServices, IdentsNationalNumbersAndTheArchivedFlag) {
  const Cardinal a = EleveAvec([](TypeEleve& e) { e.NumeroNational = u"1234567890ABC"; });
  const Cardinal h = EleveAvec([](TypeEleve& e) { e.Historique = true; });
  const Cardinal b = Eleve(u"B");
  auto* t = Base->XiEleve();
  const Cardinal identH = t->Lire(h)->Ident;
  t->AccederParNumero(b);
  EXPECT_TRUE(ExisteEleveDIdent(identH));
  EXPECT_EQ(t->NumArticleCourant, b) << "the test keeps the cursor";
  EXPECT_FALSE(ExisteEleveDIdent(identH + 100));
  ASSERT_TRUE(PositionnerEleveParIdent(identH));
  EXPECT_EQ(t->NumArticleCourant, h);
  EXPECT_TRUE(EleveCourantEstHistorique());
  EXPECT_FALSE(EleveEstHistorique(a));
  EXPECT_FALSE(EleveEstHistorique(0));
  EXPECT_FALSE(EleveEstHistorique(999));
  ASSERT_TRUE(PositionnerEleveParNumeroNational(u"1234567890ABCDEF")) << "held to 13 characters";
  EXPECT_EQ(t->NumArticleCourant, a);
  EXPECT_FALSE(PositionnerEleveParNumeroNational(u"1234567890AB"));
  TCardinalDynArray presents{77};
  EXPECT_EQ(NumerosElevesNonHistoriques(presents), 2u);
  EXPECT_EQ(presents, (TCardinalDynArray{a, b}));

  t->AccederParNumero(a);
  ASSERT_TRUE(ModifierEstExportePostBacEleveCourant(true));
  EXPECT_TRUE(t->Lire(a)->EstExportePostBac);
  EXPECT_TRUE(Service->Appels.empty()) << "a change in memory only";
}

TEST_F(ElevesEtServices, TheArchivedLookupAnswersOnlyAnArchivedStudent) {
  const TDateTime n = D(2011, 5, 6);
  const Cardinal h = EleveAvec([&](TypeEleve& e) {
    e.Nom = u"DURAND";
    e.Prenom = u"Eve";
    e.InfoNaissance.Date = n;
    e.Historique = true;
  });
  EleveAvec([&](TypeEleve& e) {
    e.Nom = u"MARTIN";
    e.Prenom = u"Eve";
    e.InfoNaissance.Date = n;
  });
  EXPECT_EQ(TEleve::GetArticleHistoriqueNumero(u" durand ", u"EVE", n), h);
  EXPECT_EQ(TEleve::GetArticleHistoriqueNumero(u"MARTIN", u"Eve", n), 0u) << "not archived";
  EXPECT_EQ(TEleve::GetArticleHistoriqueNumero(u"DURAND", u"Eve", n + 1), 0u);
}

TEST_F(ElevesEtServices, TextsOfAStudentRow) {
  const Cardinal examen = Ligne(Base->XiExamenScolaire(), [](model::shared::TypeExamenScolaire& x) {
    x.Abreviation = model::shared::TypeChaineCourte20(u"DNB");
    x.LibelleLong = model::shared::TypeChaineCourte80(u"Diplome national du brevet");
  });
  const Cardinal e = EleveAvec([&](TypeEleve& x) {
    x.Nom = u"DUPONT";
    x.Prenom = u"JEAN-PIERRE MARIE";
    x.Adresse1 = u"1 rue";
    x.Adresse3 = u"Bat B";
    x.CodePostal = u"75001";
    x.Ville = u"Paris";
    x.Email = u"jp@exemple.fr";
    x.InfoNaissance.Date = D(2012, 3, 4);
    x.NumeroExamenScolaire = examen;
    x.NumeroRNE = u"0750001A";
  });
  const Cardinal sans = Eleve(u"SANS");
  EXPECT_EQ(StrAdresseEleve(e), u"1 rue  Bat B \r\n75001 Paris");
  EXPECT_EQ(StrEmailEleve(e), u"jp@exemple.fr");
  EXPECT_EQ(StrDateNaissanceEleve(e), u"04/03/2012");
  EXPECT_EQ(StrDateNaissanceEleve(sans), u"") << "no birth date";
  EXPECT_EQ(StrDateNaissanceEleve(0), u"");
  EXPECT_EQ(StrSerieExamenEleve(e), core::Traduire(u"VlqExamenScolaireSerie") + u" Diplome national du brevet");
  EXPECT_EQ(StrAbreviationExamenEleve(e), u"DNB");
  EXPECT_EQ(StrAbreviationExamenEleve(sans), u"");
  EXPECT_EQ(StrSerieExamenEleve(999), u"");
  EXPECT_EQ(TEleve::StrNomEtPrenom(e), u"DUPONT JEAN-PIERRE MARIE");
  EXPECT_EQ(StrPremierPrenomEleve(e), u"Jean-Pierre");
  EXPECT_EQ(StrEleveNumero(e), model::queries::TRequetesVisuEleve::StrNomEtPrenomSelonMode(
                                   *Base->XiEleve()->Lire(e), TypeModeNomEtPrenom::MNP_Nom_Prenom));
  EXPECT_EQ(StrEleveNumero(999), u"");
  EXPECT_EQ(TEleve::StrCodePostal(e), u"75001");
  EXPECT_EQ(TEleve::StrCodeEtabl(*Base->XiEleve()->Lire(e)), u"0750001A");
  Base->XiEleve()->AccederParNumero(e);
  EXPECT_EQ(StrEmailEleveCourant(), u"jp@exemple.fr");
  EXPECT_EQ(StrPremierPrenomEleveCourant(), u"Jean-Pierre");
  EXPECT_EQ(StrDateNaissanceEleveCourant(), u"04/03/2012");
  const struct {
    const char16_t* Ine;
    bool Valide;
  } ines[] = {{u"", false}, {u"   ", false}, {u" 1234567890A ", true}};
  for (const auto& i : ines) EXPECT_EQ(TEleve::IneValid(i.Ine), i.Valide) << static_cast<int>(String(i.Ine).size());
  const Cardinal lr = EleveAvec([](TypeEleve& x) { x.OptionLangueRegionaleA2 = true; });
  EXPECT_EQ(TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale({lr, e, 999, lr}), (TCardinalDynArray{lr, lr}));
}

TEST_F(ElevesEtServices, ClassTextsFollowTheClassNameOrderAndTheArchivedFlag) {
  const Cardinal z = Classe(u"6Z"), a = Classe(u"6A"), m = Classe(u"6M");
  const Cardinal e = Eleve(u"E"), h = EleveAvec([](TypeEleve& x) { x.Historique = true; });
  const TDateTime p = kPremiere;
  Appartenance(z, e, p, p + 10);
  Appartenance(a, e, p + 11, p + 20);
  Appartenance(m, e, p + 21, kDerniere);
  Appartenance(a, h, p, kDerniere);
  EXPECT_EQ(StrClassesEleve(e, p, kDerniere), u"6A, 6M, 6Z");
  EXPECT_EQ(StrClassesEleve(e, p + 21, kDerniere), u"6M");
  EXPECT_EQ(StrClassesEleve(h, p, kDerniere), core::Traduire(u"VlqEleveHistorique"));
  EXPECT_EQ(StrClasseEleve(e, p, p + 15), u"6A") << "the last membership of the period";
  EXPECT_EQ(StrClasseEleve(e, kDerniere + 5, kDerniere + 9), u"");
  Base->XiEleve()->AccederParNumero(e);
  EXPECT_EQ(StrClassesEleveCourant(p, p + 5), u"6Z");
}

TEST_F(ElevesEtServices, TheProcessWideStudentIndexArrayStartsEmptyAndIsReset) {
  ReinitialiserTableauIndicesEleves();
  EXPECT_EQ(TableauIndicesEleves().NombreElements, 0u);
  core::AjouterIndiceTableau(TableauIndicesEleves(), 4);
  core::AjouterIndiceTableau(TableauIndicesEleves(), 2);
  EXPECT_EQ(TableauIndicesEleves().NombreElements, 2u);
  ReinitialiserTableauIndicesEleves();
  EXPECT_EQ(TableauIndicesEleves().NombreElements, 0u);
}

// A class X of level 3EME, a group G; the student E is in both all year, F
// only in G, H only in X. Services: s1 subject M1 of X (teacher P1) with its
// sub-subject service s2 (P2), s3 subject M2 of G within X (P3), s4 subject
// M1 of another class (P4).
class ServicesDeLEleve : public ElevesEtServices {
 protected:
  void SetUp() override {
    ElevesEtServices::SetUp();
    const Cardinal n3 = Ligne(Base->XiNiveau(), [&](model::shared::TypeNiveau& n) { n.Libelle = u"3EME"; });
    X = Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"3A");
      c.NumeroNiveau = n3;
    });
    Y = Classe(u"3B");
    G = essai::Groupe(*Base, u"Latin");
    E = Eleve(u"E");
    F = Eleve(u"F");
    H = Eleve(u"H");
    Appartenance(X, E, kPremiere, kDerniere);
    Appartenance(X, H, kPremiere, kDerniere);
    Appartenance(Y, F, kPremiere, kDerniere);
    essai::AppartenanceGroupe(*Base, G, E, kPremiere, kDerniere);
    essai::AppartenanceGroupe(*Base, G, F, kPremiere, kDerniere);
    for (Cardinal* p : {&P1, &P2, &P3, &P4})
      *p = Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& x) {
        x.Nom = decltype(x.Nom)(u"P" + Texte(static_cast<int>(p - &P1)));
      });
    M1 = Ligne(Base->XiMatiere(), [](auto& m) { m.Libelle = decltype(m.Libelle)(u"M1"); });
    M2 = Ligne(Base->XiMatiere(), [](auto& m) { m.Libelle = decltype(m.Libelle)(u"M2"); });
    S1 = Service(true, M1, X, 0, P1);
    S2 = Service(false, M1, X, 0, P2, Base->XiService()->Lire(S1)->Ident);
    S3 = Service(true, M2, X, G, P3);
    S4 = Service(true, M1, Y, 0, P4);
  }
  Cardinal Service(bool AMatiere, Cardinal AMatiereNumero, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf,
                   Cardinal APere = 0) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = AMatiere ? model::assessment::TypeGenreService::GS_Matiere
                                : model::assessment::TypeGenreService::GS_SousMatiere;
      s.NumeroMatiere = AMatiereNumero;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = AProf;
      s.IdentServicePere = APere;
    });
  }
  Cardinal X = 0, Y = 0, G = 0, E = 0, F = 0, H = 0, P1 = 0, P2 = 0, P3 = 0, P4 = 0, M1 = 0, M2 = 0;
  Cardinal S1 = 0, S2 = 0, S3 = 0, S4 = 0;
};

TEST_F(ServicesDeLEleve, SubjectServicesOfTheStudentLeaveSubSubjectsAndOtherClassesOut) {
  Base->XiEleve()->AccederParNumero(H);
  EXPECT_EQ(TEleve::ListeNumeroServicesPeresEleve(E, kPremiere, kDerniere), (TCardinalDynArray{S1, S3}));
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, E) << "left on the student";
  EXPECT_EQ(TEleve::ListeNumeroServicesPeresEleve(H, kPremiere, kDerniere), (TCardinalDynArray{S1}));
  EXPECT_TRUE(TEleve::ListeNumeroServicesPeresEleve(E, kDerniere + 1, kDerniere + 9).empty());
  EXPECT_TRUE(TEleve::TrouverMatiereDansServicesDeLEleve(M2, E));
  EXPECT_FALSE(TEleve::TrouverMatiereDansServicesDeLEleve(M2, H));
  EXPECT_EQ(TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(M1, E), TCardinalDynArray{S1});
  EXPECT_EQ(TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(M1, F), TCardinalDynArray{S4});
}

TEST_F(ServicesDeLEleve, StudentsOfAServiceOverTheNotationDates) {
  model::queries::TypePeriodeNotationCalcul periode;
  periode.DateDebutNotation = kPremiere;
  periode.DateFinNotation = kDerniere;
  EXPECT_EQ(TEleve::ListeElevesDuServiceNumero(S1, periode), (TCardinalDynArray{E, H}));
  EXPECT_EQ(TEleve::ListeElevesDuServiceNumero(S3, periode), TCardinalDynArray{E}) << "F is in the group, not in X";
  periode.DateDebutNotation = periode.DateFinNotation = kDerniere + 3;
  EXPECT_TRUE(TEleve::ListeElevesDuServiceNumero(S1, periode).empty());
  EXPECT_TRUE(TEleve::ListeElevesDuServiceNumero(999, periode).empty());
}

TEST_F(ServicesDeLEleve, TeachingTeamAndLevelOfTheStudent) {
  const TCardinalDynArray equipe = TEleve::GetTableauEquipePedagogiqueDEleve(E);
  EXPECT_EQ(equipe.front(), P1) << "the class's team first";
  EXPECT_NE(std::find(equipe.begin(), equipe.end(), P3), equipe.end()) << "then the group's";
  EXPECT_EQ(std::find(equipe.begin(), equipe.end(), P4), equipe.end());
  EXPECT_TRUE(TEleve::LeProfesseurFaitPartieDeLEquipePedagogiqueDEleve(P1, E));
  EXPECT_FALSE(TEleve::LeProfesseurFaitPartieDeLEquipePedagogiqueDEleve(P4, E));
  EXPECT_FALSE(TEleve::LeProfesseurFaitPartieDeLEquipePedagogiqueDEleve(0, E));
  EXPECT_FALSE(TEleve::LeProfesseurFaitPartieDeLEquipePedagogiqueDEleve(P1, 0));
  EXPECT_TRUE(TEleve::EstDeNiveau(E, TypeEnumereLibelleNiveauParDefaut::NiveauTroisieme));
  EXPECT_FALSE(TEleve::EstDeNiveau(F, TypeEnumereLibelleNiveauParDefaut::NiveauTroisieme));
  EXPECT_FALSE(TEleve::EstDeNiveau(Eleve(u"SANS"), TypeEnumereLibelleNiveauParDefaut::NiveauTroisieme));
  core::TTableauIndices groupes;
  GroupesDeLEleve(E, groupes);
  EXPECT_EQ(groupes.NombreElements(), 1);
  EXPECT_TRUE(groupes.TrouverIndice(G));
}

TEST_F(ElevesEtServices, TheCurrentStudentsLoginsAndPasswordStayEncoded) {
  const auto ent = core::ChaineVersLoginCrypte(u"ent.dupont");
  const auto mdp = core::ChaineVersMotDePasseCrypte(u"K7M2P9");
  const Cardinal e = EleveAvec([&](TypeEleve& x) {
    x.Nom = u"LI";
    x.Prenom = u"JEAN";
    x.Login = core::ChaineVersLoginCrypte(u"LIJEA");
    x.LoginENT = ent;
    x.MotDePasse = mdp;
  });
  const Cardinal autre = EleveAvec([](TypeEleve& x) { x.Login = core::ChaineVersLoginCrypte(u"LIJEA"); });
  auto* t = Base->XiEleve();
  t->AccederParNumero(e);
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginEleveCourant(), core::ChaineVersLoginCrypte(u"lijea")));
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginENTEleveCourant(), ent));
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginENTEleve(e), ent));
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginENTEleve(999), core::ChaineVersLoginCrypte(u"")));
  EXPECT_TRUE(core::LoginsCryptesEgaux(TEleve::StrLogin(e), core::ChaineVersLoginCrypte(u"LIJEA")));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(MotDePasseEleveCourant()), u"K7M2P9");
  EXPECT_TRUE(LoginDejaUtiliseParAutreQueEleveCourant(core::ChaineVersLoginCrypte(u"lijea"))) << "held by the other";
  EXPECT_EQ(core::LoginCrypteVersChaine(GenererLoginEleveCourant()), u"LIJEA1");
  EXPECT_EQ(StrNomEtPrenomEleveCourant(), StrEleveNumero(e));
  t->AccederParNumero(autre);
  EXPECT_TRUE(LoginDejaUtiliseParAutreQueEleveCourant(core::ChaineVersLoginCrypte(u"LIJEA")));
  EXPECT_FALSE(LoginDejaUtiliseParAutreQueEleveCourant(core::ChaineVersLoginCrypte(u"LIJEA9")));
  EXPECT_TRUE(Service->Appels.empty()) << "reads only";
}

}  // namespace
}  // namespace business::people::vlq_eleve_test
