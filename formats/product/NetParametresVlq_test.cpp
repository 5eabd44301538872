#include "formats/product/NetParametresVlq.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/product/NetParametresPropriete.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/params/ParametresVLQ_Zkt.h"
#include "model/params/ParametresVlq_ArticlesSupprimes.h"
#include "model/params/ParametresVlq_Identite.h"
#include "model/shared/TableQdr_Matiere.h"
#include "platform/Crypto.h"
#include "platform/Fichiers.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"

namespace formats::product::net_parametres_vlq_test {
namespace {

namespace mp = model::params;
using essai::TBaseVlqEssai;

// The blocks of "PARAMBASE" in their writing order: the shared five, then
// the product's.
std::vector<String> NomsBlocs(bool ABrisquet) {
  std::vector<String> r = {u"GRL", u"ANNEE", u"PRV", u"CTCT", u"RESS"};
  for (const TBlocRegistreVlq& b : RegistreBlocsParametresVlq())
    if (ABrisquet || !b.BrisquetSeulement) r.push_back(b.Nom);
  return r;
}

struct TBaseOuverte : TBaseVlqEssai {
  explicit TBaseOuverte(bool ABrisquet) : TBaseVlqEssai(ABrisquet) { EXPECT_FALSE(Net->CreerBaseMemoire(true)); }
  objectdb::TNetDonneeParametresBase& Donnee() const {
    return *dynamic_cast<objectdb::TNetDonneeParametresBase*>(Net->GetNetDonneeDuNom(objectdb::kNomDonneeParametresBase));
  }
  objectdb::TNetParametresBase& Bloc(const String& ANom) const {
    objectdb::TNetParametresBase* b = Donnee().GetParametre(ANom);
    if (!b) throw std::logic_error("no such block");
    return *b;
  }
  std::vector<uint8_t> EcrireBlocs() const {
    auto f = essai::Formateur();
    for (const String& n : NomsBlocs(Net->EstBaseBrisquet())) Bloc(n).Ecrire(f.get());
    return essai::Octets(*f);
  }
  void LireBlocs(const std::vector<uint8_t>& AOctets) const {
    auto f = essai::Flux(AOctets);
    for (const String& n : NomsBlocs(Net->EstBaseBrisquet())) Bloc(n).Lire(f.get());
    EXPECT_EQ(f->GetStream()->Restant(), 0);
  }
};

// Gives every set with values some that are not its defaults.
// A 1 x 1 picture of 24 bits.
std::string BmpEssai() {
  std::string s(14 + 40 + 4, '\0');
  const auto ecrire = [&](size_t p, uint32_t v) {
    for (int k = 0; k < 4; ++k) s[p + k] = static_cast<char>(v >> (8 * k));
  };
  s[0] = 'B';
  s[1] = 'M';
  ecrire(2, static_cast<uint32_t>(s.size()));
  ecrire(10, 54);
  ecrire(14, 40);
  ecrire(18, 1);
  ecrire(22, 1);
  ecrire(26, 1 | 24u << 16);
  return s;
}

void Modifier(model::queries::TBaseXiVlq& B) {
  B.ParametresContact()->SetIndicatifTelephonique(u"+33");
  B.ParametresAnnee()->SetAnneeScolaire(u"2026-2027");
  mp::TParametresConfiguration& c = *B.ParametresConfiguration();
  c.SetTailleMaxDocJointEtablissement(4096);
  c.SetNumeroCourrier(77);
  c.SetSuspensionImport({46000.5, {{{true, 0.25, 0.5}, {false, 0.75, 0.8}}}});
  c.SetActivationGestionDemiPension(static_cast<mp::TypeGenreRepasEleve>(1), true);
  c.SetParametresDeconnexionAutomatique({true, 900});
  c.SetVerrouillerCDTVises(true);
  // The hour labels compare over the grid's places, only the first in a new base.
  mp::TParametresLibelleHeure& h = *B.ParametresLibelleHeure();
  h.SetStrHeure(mp::TypePositionPlage::H_Fin, 0, u"09h15");
  h.SetHeure(mp::TypePositionPlage::H_Debut, 0, 0.75);
  mp::TParametresNotation& n = *B.ParametresNotation();
  n.SetGenreHyperNoteParDefaut(mp::TypeGenreHyperNote::SurUnNiveau);
  n.SetNotationParDefaut(mp::TypeGenreNotation::Semestrielle);
  n.SetBaremeServiceNotation(2560);
  n.SetTableauTailleMaxAppreciation({1, 2, 3, 4, 5, 6, 7});
  mp::TParametresPropriete& p = *B.ParametresPropriete();
  p.SetIdentificateurBase(4242);
  p.SetProfesseurProprietaire(9);
  p.SetParametresArchivage({true, 0.3, 12, u"D:\\Archives", 46100.25, true, false, true});
  p.SetParametresSauvegarde({true, 3, u"E:\\Sauvegardes", 5, 46001.0});
  p.SetNomBaseVelmare(u"Collège Jean Moulin");
  p.SetDateDerniereModification(46002.5);
  p.SetCarteIdentite(u"carte");
  p.FTypeLecteur = 42;  // never stored
  mp::TParametresZkt& z = *B.ParametresZkt();
  mp::TypeTablePeriode semaines = z.TablePeriodeNotation();
  semaines[51] = true;
  z.SetTablePeriodeNotation(semaines);
  mp::TypeParametresLectureAutoZkT l = z.ParametresLectureAutoZkT();
  l.FrequenceDActivation = mp::TypeFrequenceDActivation::FA_Jour;
  l.RepertoireDeLecture = u"C:\\Import\\";
  l.DateGenerationZkT[6] = 46004.5;
  l.MessagesDAlerte = {mp::TypeMessageAlerteImportAutoZkT::MessageIA_PasDeDBF};
  l.ImportAutomatiqueDe = mp::TypeImportAutomatique::TI_Zq;
  z.SetParametresLectureAutoZkT(l);
  mp::TParametresImpression& i = *B.ParametresImpression();
  i.SetImpressionSeuilAlarmeSurNombrePages(250);
  mp::TypeConfigurationImpressionServiceReleve releve = i.ParamImpServicesReleve();
  releve.Imprimer[1] = {mp::TypeOptionImpressionServiceReleve::OISR_Inapte};
  i.SetParamImpServicesReleve(releve);
  mp::TypeParametresImpressionBulletin bulletin = i.ParamImpBulletin();
  bulletin.ImprimerAnnotation = false;
  i.SetParamImpBulletin(bulletin);
  mp::TParametresIdentite& id = *B.ParametresIdentite();
  auto logo = std::make_unique<platform::TBitmap>();
  EXPECT_EQ(logo->Charger(BmpEssai()), "");
  id.SetBitmapLogo(std::move(logo));
  mp::TypeInfosLogo infos = id.InfosLogo();
  infos.Texte[3] = u"Académie";
  infos.Height[0] = 11;
  infos.AlignementTexte = mp::TypeAlignementTexte::Centre;
  id.SetInfosLogo(infos);
  mp::TParametresBrisquet& b = *B.ParametresBrisquet();
  b.SetBaseModifieeParProf(true);
  b.SetDateDerniereGenerationBrisquet(46003.0);
  b.GetCompteurIdentBaseDOrigine()->AjouterCompteurIdent(u"TXiEleve", 120);
  b.GetCompteurIdentBaseDOrigine()->AjouterCompteurIdent(u"TXiClasse", 12);
}

TEST(ProductParameterBlocks, TheSeventeenSetsOfATeacherEditionBaseReadBackAndWriteTheSameBytes) {
  TBaseOuverte source(true);
  Modifier(*source.Xi);
  const std::vector<uint8_t> octets = source.EcrireBlocs();
  ASSERT_EQ(NomsBlocs(true).size(), 17u);

  TBaseOuverte lue(true);
  lue.LireBlocs(octets);
  const model::queries::TBaseXiVlq& a = *source.Xi;
  const model::queries::TBaseXiVlq& b = *lue.Xi;
  EXPECT_EQ(b.ParametresContact()->IndicatifTelephonique(), u"+33");
  EXPECT_EQ(b.ParametresAnnee()->AnneeScolaire(), u"2026-2027");
  EXPECT_EQ(b.ParametresConfiguration()->SuspensionImport(), a.ParametresConfiguration()->SuspensionImport());
  EXPECT_EQ(b.ParametresConfiguration()->GestionDemiPension(), a.ParametresConfiguration()->GestionDemiPension());
  EXPECT_EQ(b.ParametresConfiguration()->ParametresDeconnexionAutomatique(),
            a.ParametresConfiguration()->ParametresDeconnexionAutomatique());
  EXPECT_EQ(b.ParametresConfiguration()->NumeroCourrier(), 77u);
  EXPECT_TRUE(b.ParametresConfiguration()->VerrouillerCDTVises());
  EXPECT_EQ(b.ParametresLibelleHeure()->GetLibelleHeure(mp::TypePositionPlage::H_Fin, 0), u"09h15");
  EXPECT_EQ(b.ParametresLibelleHeure()->GetHeure(mp::TypePositionPlage::H_Debut, 0), 0.75);
  EXPECT_EQ(b.ParametresNotation()->GenreHyperNoteParDefaut(), mp::TypeGenreHyperNote::SurUnNiveau);
  EXPECT_EQ(b.ParametresNotation()->NotationParDefaut(), mp::TypeGenreNotation::Semestrielle);
  EXPECT_EQ(b.ParametresNotation()->TableauTailleMaxAppreciation(), a.ParametresNotation()->TableauTailleMaxAppreciation());
  EXPECT_EQ(b.ParametresPropriete()->ParametresArchivage(), a.ParametresPropriete()->ParametresArchivage());
  EXPECT_EQ(b.ParametresPropriete()->ParametresSauvegarde(), a.ParametresPropriete()->ParametresSauvegarde());
  EXPECT_EQ(b.ParametresPropriete()->NomBaseVelmare(), u"Collège Jean Moulin");
  EXPECT_EQ(b.ParametresPropriete()->IdentificateurBase(), 4242u);
  EXPECT_EQ(b.ParametresPropriete()->CarteIdentite(), u"carte");
  EXPECT_EQ(b.ParametresPropriete()->FTypeLecteur, 0);  // a base in memory has no volume
  EXPECT_EQ(b.ParametresZkt()->TablePeriodeNotation(), a.ParametresZkt()->TablePeriodeNotation());
  EXPECT_EQ(b.ParametresZkt()->ParametresLectureAutoZkT(), a.ParametresZkt()->ParametresLectureAutoZkT());
  EXPECT_EQ(b.ParametresZkt()->ParametresLectureAutoZkT().ImportAutomatiqueDe, mp::TypeImportAutomatique::TI_Zq);
  EXPECT_EQ(b.ParametresImpression()->ImpressionSeuilAlarmeSurNombrePages(), 250u);
  EXPECT_EQ(b.ParametresImpression()->ParamImpServicesReleve(), a.ParametresImpression()->ParamImpServicesReleve());
  EXPECT_EQ(b.ParametresImpression()->ParamImpBulletin(), a.ParametresImpression()->ParamImpBulletin());
  EXPECT_EQ(b.ParametresIdentite()->BitmapLogo().Octets(), BmpEssai());
  EXPECT_TRUE(b.ParametresIdentite()->BitmapSignature().Vide());
  EXPECT_EQ(b.ParametresIdentite()->InfosLogo(), a.ParametresIdentite()->InfosLogo());
  EXPECT_EQ(b.ParametresIdentite()->InfosLogo().Texte[3], u"Académie");
  EXPECT_TRUE(b.ParametresBrisquet()->GetBaseModifieeParProf());
  EXPECT_EQ(b.ParametresBrisquet()->GetDateDerniereGenerationBrisquet(), 46003.0);
  EXPECT_EQ(b.ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->GetCompteurIdent(u"TXiEleve"), 120u);
  EXPECT_EQ(b.ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->Nombre(), 2);
  EXPECT_EQ(lue.EcrireBlocs(), octets);
}

// Each product block of a teacher-edition base whose sets hold values that
// are not their defaults, as these bytes (their SHA-256); the same bytes read
// into a new base are written back unchanged.
TEST(ProductParameterBlocks, EachBlockIsStoredAsTheseBytesAndReadsBackWhole) {
  TBaseOuverte source(true);
  Modifier(*source.Xi);
  // A new base's training dates are today's and its passwords drawn at
  // random: these are fixed.
  source.Xi->ParametresConfiguration()->SetDatesFormateurs({45900.0, 46010.5});
  mp::TParametresMonoposte& m = *source.Xi->ParametresMonoposte();
  core::TypeMotDePasseCrypte motDePasse{};
  for (size_t i = 0; i < motDePasse.FValeurCryptee.size(); ++i) motDePasse.FValeurCryptee[i] = static_cast<Byte>(i + 1);
  m.SetMotDePasseConsult1(motDePasse);
  motDePasse.FValeurCryptee.fill(0xA5);
  m.SetMotDePasseConsult2(motDePasse);
  mp::TypeFonctionnalitesConsult mode1 = m.FonctionnalitesConsultationMode1();
  mode1.Orientations = true;
  mode1.NbSemainesApres = 6;
  m.SetFonctionnalitesConsultationMode1(mode1);
  m.SetNombreEnregistrements(321);
  const struct {
    const char16_t* Nom;
    const char* Empreinte;
  } cas[] = {
      {u"CONFIGURATION", "888edf334589dc9780fa1f7645c0b85c1618f8238a2ffecada4ffcebbca4f667"},
      {u"ZKT", "ed48bb3d4d74f7bf321cd163796e61aaf1cf3bb55f552f8aa950f02940778f06"},
      {u"LIBELLEHEURE", "156b1ca5669ff23f0ec2711d76117fb2147793895490678e9af6227fa7a1929d"},
      {u"ABSENCE", "0b45942615286f215e8d5e31921e55268f1562eb52074b9f9ffbaafa8dd72e8d"},
      {u"BREVET", "348b762b5fb97da66e6e3bd62f7769e3f0478a4973d546f937d77da52d08b7dc"},
      {u"EXPORT", "fb94fe4c7ae963025bc10cb0a922342821531aa0965b4c13447ae336fc2fda94"},
      {u"NOTATION", "4505591e5322567f6a63060f875b4c2a25b0897ebceaed3bd0445682d7ed545f"},
      {u"IMPRESSION", "6f784b2ef14c63e7f8a2e4fcf13ab861113f9939e582377676e4eb363f0048c5"},
      {u"PROPRIETE", "8c1cef6c5a19643ded4b00a276b886023304db019b3526717304ef9ad7750caa"},
      {u"IDENTITE", "678f5a97261c757fe6c1cf1bbaaf107bbc305727af6c299f566e4276ab376519"},
      {u"MONOPOSTE", "4edcc47b21e2b21753b916559b238b4350d659530cb2c5cfed135a0e75f9a8bc"},
      {u"BRISQUET", "c63e7afc098eb7754729c664e6b816a91f770015043c249925d16daf3c46efe9"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.Nom));
    auto f = essai::Formateur();
    source.Bloc(c.Nom).Ecrire(f.get());
    const std::vector<uint8_t> octets = essai::Octets(*f);
    const auto e = platform::Sha256(octets.data(), octets.size());
    EXPECT_EQ(platform::EnHexa(e.data(), e.size()), c.Empreinte);

    TBaseOuverte lue(true);
    auto l = essai::Flux(octets);
    lue.Bloc(c.Nom).Lire(l.get());
    EXPECT_EQ(l->GetStream()->Restant(), 0);
    auto g = essai::Formateur();
    lue.Bloc(c.Nom).Ecrire(g.get());
    EXPECT_EQ(essai::Octets(*g), octets);
  }
}

TEST(ProductParameterBlocks, OnlyATeacherEditionBaseHasTheTeacherEditionBlock) {
  TBaseOuverte ecole(false), edition(true);
  EXPECT_EQ(ecole.Donnee().GetParametre(u"BRISQUET"), nullptr);
  EXPECT_NE(edition.Donnee().GetParametre(u"BRISQUET"), nullptr);
  EXPECT_EQ(ecole.Donnee().Companions().size(), 16u);
}

const std::vector<uint8_t> kGarde = {0xAB, 0xCD, 0xEF, 0xFF};

TEST(ProductParameterBlocks, ABlockIsItsNameItsRecordFieldByFieldAndTheGuard) {
  TBaseOuverte b(false);
  auto f = essai::Formateur();
  b.Bloc(u"ABSENCE").Ecrire(f.get());
  // Name, two Booleans, the four template idents, two Booleans, the default
  // lateness (5 minutes), a Boolean, then the guard.
  std::vector<uint8_t> attendu = essai::ChaineStockee("ABSENCE");
  attendu.insert(attendu.end(), 2 + 16 + 2, 0);
  attendu.insert(attendu.end(), {5, 0, 0, 0, 0});
  attendu.insert(attendu.end(), kGarde.begin(), kGarde.end());
  EXPECT_EQ(essai::Octets(*f), attendu);

  auto g = essai::Formateur();
  b.Bloc(u"NOTATION").Ecrire(g.get());
  const std::vector<uint8_t> notation = essai::Octets(*g);
  // Name, then Byte, 2 Cardinals, 2 Booleans, Byte, Cardinal, 7 Cardinals, then the guard.
  EXPECT_EQ(notation.size(), essai::ChaineStockee("NOTATION").size() + 1 + 8 + 2 + 1 + 4 + 28 + 4);
  EXPECT_TRUE(std::equal(kGarde.begin(), kGarde.end(), notation.end() - 4));
  EXPECT_EQ(notation[12], static_cast<uint8_t>(mp::TypeGenreHyperNote::SurLEtablissement));
}

TEST(ProductParameterBlocks, BadInputIsARefusalThatLeavesTheSetAsItWas) {
  TBaseOuverte source(false);
  auto f = essai::Formateur();
  source.Bloc(u"NOTATION").Ecrire(f.get());
  const std::vector<uint8_t> bon = essai::Octets(*f);
  struct TCas {
    const char* Quoi;
    std::function<void(std::vector<uint8_t>&)> Abimer;
  };
  const TCas cas[] = {
      {"another block's name", [](std::vector<uint8_t>& o) { o[4] = 'M'; }},
      {"a broken guard", [](std::vector<uint8_t>& o) { o.back() = 0; }},
      {"a cut record", [](std::vector<uint8_t>& o) { o.resize(20); }},
      {"a kind of statistics that names none", [](std::vector<uint8_t>& o) { o[12] = 9; }},
      {"a marking kind that names none", [](std::vector<uint8_t>& o) { o[12 + 11] = 200; }},
  };
  for (const TCas& c : cas) {
    std::vector<uint8_t> o = bon;
    c.Abimer(o);
    TBaseOuverte lue(false);
    lue.Xi->ParametresNotation()->SetBaremeServiceNotation(1234);
    auto l = essai::Flux(o);
    EXPECT_ANY_THROW(lue.Bloc(u"NOTATION").Lire(l.get())) << c.Quoi;
    // Refused before any value reaches the set.
    EXPECT_EQ(lue.Xi->ParametresNotation()->BaremeServiceNotation(), 1234u) << c.Quoi;
  }
}

TEST(ProductParameterBlocks, AStoredPictureWhoseRowsPassItsBytesReadsAsNoPictureAndKeepsTheRest) {
  TBaseOuverte source(false);
  Modifier(*source.Xi);
  auto f = essai::Formateur();
  source.Bloc(u"IDENTITE").Ecrire(f.get());
  std::vector<uint8_t> o = essai::Octets(*f);
  // The logo's header claims more rows than its bytes hold.
  const std::string bmp = BmpEssai();
  const auto debut = std::search(o.begin(), o.end(), bmp.begin(), bmp.begin() + 2);
  ASSERT_NE(debut, o.end());
  const size_t p = static_cast<size_t>(debut - o.begin());
  o[p + 22] = 50;

  TBaseOuverte lue(false);
  auto l = essai::Flux(o);
  lue.Bloc(u"IDENTITE").Lire(l.get());
  EXPECT_TRUE(lue.Xi->ParametresIdentite()->BitmapLogo().Vide());
  EXPECT_EQ(lue.Xi->ParametresIdentite()->InfosLogo(), source.Xi->ParametresIdentite()->InfosLogo());
}

TEST(ProductParameterBlocks, AStoredBooleanOfAnyByteReadsAsTrueAndIsWrittenBackAsOne) {
  TBaseOuverte source(false);
  source.Xi->ParametresNotation()->SetAfficherMoyenneGenerale(false);
  auto f = essai::Formateur();
  source.Bloc(u"NOTATION").Ecrire(f.get());
  std::vector<uint8_t> o = essai::Octets(*f);
  const size_t afficher = 12 + 1 + 8;  // name, kind of statistics, two gaps
  ASSERT_EQ(o[afficher], 0);
  o[afficher] = 8;

  TBaseOuverte lue(false);
  auto l = essai::Flux(o);
  lue.Bloc(u"NOTATION").Lire(l.get());
  EXPECT_TRUE(lue.Xi->ParametresNotation()->AfficherMoyenneGenerale());
  auto g = essai::Formateur();
  lue.Bloc(u"NOTATION").Ecrire(g.get());
  EXPECT_EQ(essai::Octets(*g)[afficher], 1);
}

TEST(ProductParameterBlocks, StoredCountersFlaggedTemporaryStayOwnedByTheirSet) {
  TBaseOuverte source(true);
  auto* compteurs = source.Xi->ParametresBrisquet()->GetCompteurIdentBaseDOrigine();
  compteurs->AjouterCompteurIdent(u"TXiEleve", 3);
  compteurs->SetEstTemporaire(true);
  auto f = essai::Formateur();
  source.Bloc(u"BRISQUET").Ecrire(f.get());
  compteurs->SetEstTemporaire(false);

  TBaseOuverte lue(true);
  auto l = essai::Flux(essai::Octets(*f));
  lue.Bloc(u"BRISQUET").Lire(l.get());
  auto* lus = lue.Xi->ParametresBrisquet()->GetCompteurIdentBaseDOrigine();
  EXPECT_EQ(lus->GetCompteurIdent(u"TXiEleve"), 3u);
  EXPECT_FALSE(lus->GetEstTemporaire());
}

// The deleted rows go after the counters, each table's as its stored
// records: these bytes (their SHA-256), decoded back into the set's list
// once the base's tables are there.
TEST(ProductParameterBlocks, TheDeletedRowsOfTheTeacherEditionBlockAreTheseBytesAndReadBack) {
  TBaseOuverte source(true);
  model::shared::TXiMatiere& matieres = *source.Xi->XiMatiere();
  mp::TArticlesSupprimes& supprimes = *source.Xi->ParametresBrisquet()->GetArticlesSupprimes();
  for (const Cardinal ident : {31u, 32u}) {
    model::shared::TypeMatiere m;
    matieres.InitialiserArticle(m);
    m.Ident = ident;
    matieres.SetCompteurIdent(ident);
    m.Code = u"M" + platform::U16(std::to_string(ident));
    m.Libelle = u"Matière supprimée";
    supprimes.AjouterArticleSupprime(&matieres, matieres.CreerArticle(m));
  }
  auto f = essai::Formateur();
  source.Bloc(u"BRISQUET").Ecrire(f.get());
  const std::vector<uint8_t> octets = essai::Octets(*f);
  const auto e = platform::Sha256(octets.data(), octets.size());
  EXPECT_EQ(platform::EnHexa(e.data(), e.size()), "63b901eb7908713a1d0df79f03ecec07c5b2f14753c4f9c444b6c51ea6416b5e");

  TBaseOuverte lue(true);
  auto l = essai::Flux(octets);
  auto& bloc = dynamic_cast<TNetParametresBrisquet&>(lue.Bloc(u"BRISQUET"));
  bloc.Lire(l.get());
  EXPECT_EQ(l->GetStream()->Restant(), 0);
  EXPECT_EQ(bloc.LireNetArticlesSupprimes(), nullptr);
  mp::TArticlesSupprimes& lus = *lue.Xi->ParametresBrisquet()->GetArticlesSupprimes();
  ASSERT_EQ(lus.NombreTables(), 1);
  auto* copies =
      dynamic_cast<objectdb::TXiClientServeur<model::shared::TypeMatiere>*>(lus.GetArticles(lue.Xi->XiMatiere()));
  ASSERT_NE(copies, nullptr);
  ASSERT_EQ(copies->NombreArticles(), 2);
  for (const Cardinal ident : {31u, 32u}) {
    const model::shared::TypeMatiere* m = copies->Lire(copies->IdentEnNumero(ident));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Code, u"M" + platform::U16(std::to_string(ident)));
    EXPECT_EQ(m->Libelle, u"Matière supprimée");
  }
  auto g = essai::Formateur();
  bloc.Ecrire(g.get());
  EXPECT_EQ(essai::Octets(*g), octets);
}

// The position of each block name in the bytes, searched in order.
std::vector<size_t> PositionsNoms(const std::vector<uint8_t>& AOctets, const std::vector<String>& ANoms) {
  std::vector<size_t> r;
  auto depuis = AOctets.begin();
  for (const String& n : ANoms) {
    const std::vector<uint8_t> motif = essai::ChaineStockee(platform::U8(n));
    const auto it = std::search(depuis, AOctets.end(), motif.begin(), motif.end());
    r.push_back(it == AOctets.end() ? std::string::npos : static_cast<size_t>(it - AOctets.begin()));
    if (it != AOctets.end()) depuis = it + static_cast<std::ptrdiff_t>(motif.size());
  }
  return r;
}

TEST(ProductParameterBlocks, AWholeBaseCarriesTheControlBlocksInTheirOrderAndReadsBackTheSameValuesAndBytes) {
  for (const bool brisquet : {false, true}) {
    SCOPED_TRACE(brisquet ? "teacher edition" : "school");
    TBaseOuverte source(brisquet);
    Modifier(*source.Xi);
    auto f = essai::Formateur();
    ASSERT_FALSE(source.Net->EcrireBase(f.get()));
    const std::vector<uint8_t> octets = essai::Octets(*f);
    const std::vector<String> noms = BlocsControleVlq(brisquet);
    ASSERT_EQ(noms.size(), brisquet ? 15u : 14u);
    EXPECT_EQ(noms.front(), u"GRL");
    EXPECT_EQ(noms[2], u"CTCT");
    for (size_t p : PositionsNoms(octets, noms)) EXPECT_NE(p, std::string::npos);

    TBaseVlqEssai lue(brisquet);
    auto g = essai::Flux(octets);
    ASSERT_FALSE(lue.Net->LireBaseDepuisStream(g.get()));
    const model::queries::TBaseXiVlq& a = *source.Xi;
    const model::queries::TBaseXiVlq& b = *lue.Xi;
    EXPECT_EQ(b.ParametresContact()->IndicatifTelephonique(), u"+33");
    EXPECT_EQ(b.ParametresAnnee()->AnneeScolaire(), u"2026-2027");
    EXPECT_EQ(b.ParametresConfiguration()->NumeroCourrier(), 77u);
    EXPECT_EQ(b.ParametresConfiguration()->SuspensionImport(), a.ParametresConfiguration()->SuspensionImport());
    EXPECT_EQ(b.ParametresLibelleHeure()->GetLibelleHeure(mp::TypePositionPlage::H_Fin, 0), u"09h15");
    EXPECT_EQ(b.ParametresNotation()->NotationParDefaut(), mp::TypeGenreNotation::Semestrielle);
    EXPECT_EQ(b.ParametresPropriete()->IdentificateurBase(), 4242u);
    EXPECT_EQ(b.ParametresPropriete()->ParametresSauvegarde(), a.ParametresPropriete()->ParametresSauvegarde());
    EXPECT_EQ(b.ParametresPropriete()->NomBaseVelmare(), u"Collège Jean Moulin");
    EXPECT_EQ(b.ParametresBrisquet()->GetBaseModifieeParProf(), brisquet);
    if (brisquet) {
      EXPECT_EQ(b.ParametresBrisquet()->GetCompteurIdentBaseDOrigine()->GetCompteurIdent(u"TXiEleve"), 120u);
    }

    auto h = essai::Formateur();
    ASSERT_FALSE(lue.Net->EcrireBase(h.get()));
    EXPECT_EQ(essai::Octets(*h), octets);
  }
}

TEST(ProductParameterBlocks, TheSingleStationPasswordsAndFeaturesSurviveAWriteAndARead) {
  TBaseOuverte source(false);
  mp::TParametresMonoposte& m = *source.Xi->ParametresMonoposte();
  m.SetMotDePasseConsult1(core::ChaineVersMotDePasseCrypte(u"direction"));
  m.SetMotDePasseConsult2(core::ChaineVersMotDePasseCrypte(u"Vie Scolaire"));
  mp::TypeFonctionnalitesConsult mode2 = m.FonctionnalitesConsultationMode2();
  mode2.Absences = true;
  mode2.NbSemainesAvant = 3;
  mode2.Fct_Inutilisee3 = true;
  m.SetFonctionnalitesConsultationMode2(mode2);
  mp::TypeFonctionnalitesConsult courante = m.FonctionnalitesConsult();
  courante.Statistiques = false;
  courante.NbSemainesApres = 4;
  m.SetFonctionnalitesConsult(courante);
  m.SetBaseConsultable(true);
  m.SetNombreEnregistrements(321);
  auto f = essai::Formateur();
  ASSERT_FALSE(source.Net->EcrireBase(f.get()));
  const std::vector<uint8_t> octets = essai::Octets(*f);

  TBaseVlqEssai lue(false);
  auto g = essai::Flux(octets);
  ASSERT_FALSE(lue.Net->LireBaseDepuisStream(g.get()));
  const mp::TParametresMonoposte& l = *lue.Xi->ParametresMonoposte();
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(l.MotDePasseConsult1()), u"DIRECTION");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(l.MotDePasseConsult2()), u"VIE SCOLAIRE");
  EXPECT_EQ(l.FonctionnalitesConsultationMode1(), m.FonctionnalitesConsultationMode1());
  EXPECT_EQ(l.FonctionnalitesConsultationMode2(), mode2);
  EXPECT_EQ(l.FonctionnalitesConsult(), courante);
  EXPECT_TRUE(l.BaseConsultable());
  EXPECT_EQ(l.NombreEnregistrements(), 321u);
  auto h = essai::Formateur();
  ASSERT_FALSE(lue.Net->EcrireBase(h.get()));
  EXPECT_EQ(essai::Octets(*h), octets);
}

// Earlier files hold "MONOPOSTE" as its name and its guard only.
TEST(ProductParameterBlocks, ASingleStationBlockWithoutItsRecordReadsAndLeavesTheValues) {
  std::vector<uint8_t> ancien = essai::ChaineStockee("MONOPOSTE");
  ancien.insert(ancien.end(), kGarde.begin(), kGarde.end());
  const size_t taille = ancien.size();
  const std::vector<uint8_t> suite = essai::ChaineStockee("BRISQUET");
  ancien.insert(ancien.end(), suite.begin(), suite.end());
  TBaseOuverte b(false);
  b.Xi->ParametresMonoposte()->SetNombreEnregistrements(8);
  auto f = essai::Flux(ancien);
  ASSERT_NO_THROW(b.Bloc(u"MONOPOSTE").Lire(f.get()));
  EXPECT_EQ(f->GetStream()->Position(), static_cast<int64_t>(taille));
  EXPECT_EQ(b.Xi->ParametresMonoposte()->NombreEnregistrements(), 8u);

  // A record whose password begins with the guard's bytes is still a record.
  mp::TParametresMonoposte& m = *b.Xi->ParametresMonoposte();
  core::TypeMotDePasseCrypte garde{};
  std::copy(kGarde.begin(), kGarde.end(), garde.FValeurCryptee.begin());
  m.SetMotDePasseConsult1(garde);
  m.SetNombreEnregistrements(9);
  auto g = essai::Formateur();
  b.Bloc(u"MONOPOSTE").Ecrire(g.get());
  TBaseOuverte lue(false);
  auto h = essai::Flux(essai::Octets(*g));
  ASSERT_NO_THROW(lue.Bloc(u"MONOPOSTE").Lire(h.get()));
  EXPECT_EQ(h->GetStream()->Restant(), 0);
  EXPECT_EQ(lue.Xi->ParametresMonoposte()->MotDePasseConsult1().FValeurCryptee, garde.FValeurCryptee);
  EXPECT_EQ(lue.Xi->ParametresMonoposte()->NombreEnregistrements(), 9u);
}

TEST(ProductParameterBlocks, ThePropertyBlockFillsTheVolumeFactsOfABaseOnTmpfs) {
  const std::filesystem::path dossier = "/dev/shm";
  if (platform::TDisqueInfos::TypeSystemeFichiers(dossier.u16string()) != "tmpfs") GTEST_SKIP() << "no tmpfs here";
  const String fichier = (dossier / "quorvel_propriete.vlq").u16string();
  const TInformationsVolume v = InformationsVolume(fichier);
  EXPECT_EQ(v.TypeLecteur, kLecteurRamDisk);
  EXPECT_EQ(v.NomSysteme, u"tmpfs");
  EXPECT_EQ(v.Drapeaux, static_cast<Cardinal>(platform::TDisqueInfos::DrapeauxMontage(fichier)));

  TBaseOuverte b(false);
  auto& bloc = dynamic_cast<TNetParametresPropriete&>(b.Bloc(u"PROPRIETE"));
  bloc.RemplirInformationsVolume(fichier);
  EXPECT_EQ(b.Xi->ParametresPropriete()->FTypeLecteur, 6);
  EXPECT_EQ(b.Xi->ParametresPropriete()->FNomSystemeBase, u"tmpfs");
  EXPECT_EQ(InformationsVolume(String()).TypeLecteur, 0);
}

}  // namespace
}  // namespace formats::product::net_parametres_vlq_test
