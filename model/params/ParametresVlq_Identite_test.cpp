#include "model/params/ParametresVlq_Identite.h"

#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "core/FluxSerialisable.h"
#include "core/Traduction.h"
#include "model/params/EssaiParametres_test.h"

namespace model::params::parametres_vlq_identite_test {
namespace {

using core::Integer;
using core::String;
using essai::TEntree;
using essai::TPersistanceEssai;

// A 2 x 2 picture of 24 bits, rows padded to 8 bytes.
std::string Bmp2x2(char APixel = 'x') {
  std::string s(14 + 40 + 16, APixel);
  const auto ecrire = [&](size_t p, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s[p + i] = static_cast<char>(v >> (8 * i));
  };
  s[0] = 'B';
  s[1] = 'M';
  ecrire(2, static_cast<uint32_t>(s.size()), 4);
  ecrire(6, 0, 4);
  ecrire(10, 54, 4);
  ecrire(14, 40, 4);
  ecrire(18, 2, 4);
  ecrire(22, 2, 4);
  ecrire(26, 1, 2);
  ecrire(28, 24, 2);
  for (size_t p = 30; p < 54; ++p) s[p] = 0;
  return s;
}

std::unique_ptr<platform::TBitmap> Image(const std::string& AOctets) {
  auto b = std::make_unique<platform::TBitmap>();
  EXPECT_EQ(b->Charger(AOctets), "");
  return b;
}

// The bytes of a picture command's stream entry.
std::string OctetsDe(const essai::TEnvoi& AEnvoi) {
  EXPECT_EQ(AEnvoi.Copies.size(), 1u);
  const auto& o = dynamic_cast<const core::TParametreObject&>(*AEnvoi.Copies.at(0));
  const auto& f = dynamic_cast<const core::TFluxSerialisable&>(*o.Valeur());
  return std::string(reinterpret_cast<const char*>(f.Memory()), static_cast<size_t>(f.GetSize()));
}

core::TCustomParametres EntreeFlux(const std::string& AOctets) {
  auto flux = core::Creer<core::TFluxSerialisable>();
  flux->WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  auto e = core::TParametreObject::CreateParNom(u"");
  e->SetLibererValeur(true);
  e->SetValeur(flux.release());
  core::TCustomParametres r;
  r.push_back(std::move(e));
  return r;
}

class Identite : public ::testing::Test {
 protected:
  Identite() {
    S.Initialiser();
    S.SetPersistance(&P);
  }
  TParametresIdentite S;
  TPersistanceEssai P;
};

TEST_F(Identite, Defaults) {
  const TypeInfosLogo& i = S.InfosLogo();
  EXPECT_EQ(i.TailleR, 133u);
  EXPECT_EQ(i.TailleB, 84u);
  EXPECT_EQ(i.Height, (std::array<core::Word, 5>{7, 7, 6, 6, 6}));
  EXPECT_EQ(i.Style, (std::array<core::Word, 5>{2, 2, 0, 1, 0}));
  EXPECT_TRUE(i.AfficherLeLogo && i.AfficherLeTexte && i.Proportions && i.AffichageADroite && i.AffichageCadre);
  EXPECT_EQ(i.AutorisationTexte, (std::array<bool, 5>{true, true, true, true, true}));
  EXPECT_EQ(i.Texte[0], core::Traduire(u"EcnParametreEtablissmentTexte1"));
  EXPECT_EQ(i.Texte[4], core::Traduire(u"EcnParametreEtablissmentTexte5"));
  EXPECT_EQ(i.Texte[3], u"");
  EXPECT_EQ(i.AlignementTexte, TypeAlignementTexte::Gauche);
  EXPECT_TRUE(S.BitmapLogo().Vide());
  EXPECT_TRUE(S.BitmapSignature().Vide());
}

class TGrandesPolices : public core::TObjetInterfacable, public virtual IOptionGrandesPolicesLogo {
 public:
  TGrandesPolices() : core::TObjetInterfacable(false) {}
  bool GrandesPolicesLogo() override { return true; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IOptionGrandesPolicesLogo>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(Identite, TheLargerSizesOptionChangesOnlyTheGivenRecord) {
  TypeInfosLogo i;
  i.TailleR = 1;
  InitialiserInfosLogo(i);
  EXPECT_EQ(i, S.InfosLogo());  // no option registered: the default sizes

  TGrandesPolices option;
  core::TSingletonDictionnaireExtensions::AjouterExtension(IOptionGrandesPolicesLogo::IID,
                                                           static_cast<IOptionGrandesPolicesLogo*>(&option));
  InitialiserInfosLogo(i);
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IOptionGrandesPolicesLogo::IID);
  EXPECT_EQ(i.Height, (std::array<core::Word, 5>{9, 9, 8, 8, 8}));
  EXPECT_EQ(S.InfosLogo().Height, (std::array<core::Word, 5>{7, 7, 6, 6, 6}));
}

TEST_F(Identite, LetterheadSendsOnlyTheChangedParts) {
  struct TCas {
    void (*Changer)(TypeInfosLogo&);
    std::vector<TEntree> Attendu;
  };
  const TCas cas[] = {
      {[](TypeInfosLogo& i) { i.Texte[1] = u"Lycée"; }, {{u"T2", u"Lycée"}}},
      {[](TypeInfosLogo& i) { i.AlignementTexte = TypeAlignementTexte::Droit; }, {{u"AT", u"2"}}},
      {[](TypeInfosLogo& i) { i.AutorisationTexte[0] = false; }, {{u"AT1", u"FALSE"}}},
      {[](TypeInfosLogo& i) {
         i.Height[4] = 12;
         i.Couleur[2] = -5;
         i.Police[1] = u"Arial";
       },
       {{u"P2", u"Arial"}, {u"H5", u"12"}, {u"C3", u"-5"}}},
  };
  for (const TCas& c : cas) {
    P.Envois.clear();
    TypeInfosLogo i = S.InfosLogo();
    c.Changer(i);
    S.SetInfosLogo(i);
    ASSERT_EQ(P.Envois.size(), 1u);
    EXPECT_EQ(P.Envois[0].Methode, 1);
    EXPECT_EQ(P.Envois[0].Entrees, c.Attendu);
    EXPECT_EQ(S.InfosLogo(), i);
  }
  const int sauvegardes = P.Sauvegardes;
  S.SetInfosLogo(S.InfosLogo());
  EXPECT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Sauvegardes, sauvegardes);
}

TEST_F(Identite, AReceivedLetterheadPartIsWrittenStraightIn) {
  TypeInfosLogo attendu = S.InfosLogo();
  S.TraiterCommandeModification(1, *TPersistanceEssai::Dictionnaire({TParametresIdentite::MakeCardinal(10, u"H3")}));
  attendu.Height[2] = 10;
  EXPECT_EQ(S.InfosLogo(), attendu);
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(P.Sauvegardes, 0);

  // Every part replays on another set.
  TParametresIdentite source;
  source.Initialiser();
  TPersistanceEssai p;
  source.SetPersistance(&p);
  TypeInfosLogo i = source.InfosLogo();
  i.AfficherLeLogo = false;
  i.CheminDeLImage = u"C:\\logo.bmp";
  i.TailleR = 1;
  i.TailleB = 2;
  i.AfficherLeTexte = i.Proportions = i.AffichageADroite = i.AffichageCadre = false;
  i.Texte = {u"a", u"b", u"c", u"d", u"e"};
  i.AutorisationTexte = {false, true, false, true, false};
  i.Police = {u"x", u"y"};
  i.Height = {1, 2, 3, 4, 5};
  i.Style = {5, 4, 3, 2, 1};
  i.Couleur = {1, -1, 2, -2, 3};
  i.AlignementTexte = TypeAlignementTexte::Centre;
  source.SetInfosLogo(i);
  ASSERT_EQ(p.Envois.size(), 1u);
  EXPECT_LE(p.Envois[0].Entrees.size(), static_cast<size_t>(NombreEntreesLogo));
  p.Rejouer(S);
  EXPECT_EQ(S.InfosLogo(), i);
}

TEST_F(Identite, APictureIsAlwaysReplacedAndSent) {
  const std::string octets = Bmp2x2();
  S.SetBitmapLogo(Image(octets));
  auto egale = Image(octets);
  const platform::TBitmap* donnee = egale.get();
  S.SetBitmapLogo(std::move(egale));
  EXPECT_EQ(&S.BitmapLogo(), donnee);  // the set holds the picture it was given
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(P.Envois[1].Methode, 2);
  EXPECT_EQ(OctetsDe(P.Envois[1]), octets);
  EXPECT_EQ(P.Sauvegardes, 0);

  S.SetBitmapSignature(Image(Bmp2x2('s')));
  ASSERT_EQ(P.Envois.size(), 3u);
  EXPECT_EQ(P.Envois[2].Methode, 0);

  TParametresIdentite copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.BitmapLogo().Octets(), octets);
  EXPECT_EQ(copie.BitmapSignature().Octets(), Bmp2x2('s'));
}

TEST_F(Identite, AReceivedDamagedPictureGivesAnEmptyOneAndAJournalLine) {
  S.SetBitmapLogo(Image(Bmp2x2()));
  P.Envois.clear();
  essai::TJournalEssai journal;
  const std::string tronque = Bmp2x2().substr(0, 60);
  S.TraiterCommandeModification(2, *TPersistanceEssai::Dictionnaire(EntreeFlux(tronque)));
  EXPECT_TRUE(S.BitmapLogo().Vide());
  ASSERT_EQ(journal.Lignes.size(), 1u);
  EXPECT_NE(journal.Lignes[0].find(u"Logo"), String::npos);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(OctetsDe(P.Envois[0]), "");

  // No entry: nothing; an entry of another kind is refused before anything changes.
  S.SetBitmapSignature(Image(Bmp2x2()));
  S.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire(core::TCustomParametres{}));
  EXPECT_FALSE(S.BitmapSignature().Vide());
  EXPECT_THROW(S.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire(
                                                    {TParametresIdentite::MakeCardinal(1)})),
               std::bad_cast);
  EXPECT_FALSE(S.BitmapSignature().Vide());
}

TEST_F(Identite, ALocalSetSendsNothing) {
  P.Locale = true;
  S.SetBitmapLogo(Image(Bmp2x2()));
  TypeInfosLogo i = S.InfosLogo();
  i.TailleR = 5;
  S.SetInfosLogo(i);
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(S.InfosLogo().TailleR, 5u);
  EXPECT_FALSE(S.BitmapLogo().Vide());
}

}  // namespace
}  // namespace model::params::parametres_vlq_identite_test
