#include "services/product/ImplServiceVlq_ParametresIdentite.h"

#include "core/FluxSerialisable.h"
#include "model/params/ParametresVlq_Identite.h"
#include "platform/Bitmap.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_parametres_identite_test {
namespace {

namespace mp = model::params;

// A 1-bit BMP file of that size: headers, a two-colour palette, zero rows.
std::string Bmp1Bit(int32_t ALargeur, int32_t AHauteur) {
  const uint32_t debut = 14 + 40 + 8;
  const uint32_t ligne = ((static_cast<uint32_t>(ALargeur) + 31) / 32) * 4;
  const uint32_t taille = debut + ligne * static_cast<uint32_t>(AHauteur);
  std::string s(taille, '\0');
  const auto ecrire = [&](size_t p, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s[p + i] = static_cast<char>(v >> (8 * i));
  };
  s[0] = 'B';
  s[1] = 'M';
  ecrire(2, taille, 4);
  ecrire(10, debut, 4);
  ecrire(14, 40, 4);
  ecrire(18, static_cast<uint32_t>(ALargeur), 4);
  ecrire(22, static_cast<uint32_t>(AHauteur), 4);
  ecrire(26, 1, 2);
  ecrire(28, 1, 2);
  return s;
}

std::unique_ptr<core::TFluxSerialisable> Flux(const std::string& AOctets) {
  auto f = std::make_unique<core::TFluxSerialisable>();
  f->WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  return f;
}

class ParametresIdentite : public ServicesParametres {
 protected:
  ParametresIdentite() { Enregistre(C.Base->ParametresIdentite()); }
  const mp::TParametresIdentite& I() { return *C.Base->ParametresIdentite(); }
  core::TRef<mc::IServiceParametresIdentite> Service = S<mc::IServiceParametresIdentite>();
};

TEST_F(ParametresIdentite, ASoundPictureIsKeptWholeWhateverTheStreamPosition) {
  const std::string logo = Bmp1Bit(40, 20), signature = Bmp1Bit(8, 3);
  auto f = Flux(logo);  // its position is at the end
  Service->ModifierBitmapLogo(f.get());
  Service->ModifierBitmapSignature(Flux(signature).get());
  EXPECT_EQ(I().BitmapLogo().Octets(), logo);
  EXPECT_EQ(I().BitmapSignature().Octets(), signature);
  ASSERT_EQ(Envois().size(), 2u);
  EXPECT_EQ(Envois()[0].Methode, 2);
  EXPECT_EQ(Envois()[1].Methode, 0);
}

TEST_F(ParametresIdentite, APictureOverItsBoundsOrDamagedIsRefusedAndTheStoredOneKept) {
  const std::string bon = Bmp1Bit(16, 16);
  Service->ModifierBitmapLogo(Flux(bon).get());
  std::string tronque = Bmp1Bit(16, 16);
  tronque.resize(tronque.size() - 10);
  const struct {
    const char* Cas;
    std::string Octets;
  } cas[] = {
      {"too wide", Bmp1Bit(kCoteMaxImageIdentite + 1, 1)},
      {"too high", Bmp1Bit(1, kCoteMaxImageIdentite + 1)},
      {"rows past the end", tronque},
      {"no BMP", "GIF89a"},
      {"too many bytes", std::string(kTailleMaxImageIdentite + 1, 'B')},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_THROW(Service->ModifierBitmapLogo(Flux(c.Octets).get()), core::EResultat);
    EXPECT_EQ(I().BitmapLogo().Octets(), bon);
  }
  EXPECT_THROW(Service->ModifierBitmapSignature(nullptr), core::EResultat);
  EXPECT_EQ(Envois().size(), 1u);
}

TEST_F(ParametresIdentite, LetterheadEntriesChangeAloneAndOutsideTheirArrayAreRefused) {
  const mp::TypeInfosLogo avant = I().InfosLogo();
  Service->ModifierTexte(5, u"Lycée");
  Service->ModifierPolice(2, u"Serif");
  Service->ModifierCouleur(1, 255);
  mp::TypeInfosLogo attendu = avant;
  attendu.Texte[4] = u"Lycée";
  attendu.Police[1] = u"Serif";
  attendu.Couleur[0] = 255;
  EXPECT_EQ(I().InfosLogo(), attendu);
  const size_t envois = Envois().size();
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"text 0", [&] { Service->ModifierTexte(0, u"x"); }},
      {"text 6", [&] { Service->ModifierTexte(6, u"x"); }},
      {"font 3", [&] { Service->ModifierPolice(3, u"x"); }},
      {"height 6", [&] { Service->ModifierHeight(6, 1); }},
      {"style -1", [&] { Service->ModifierStyle(-1, 1); }},
      {"permission 6", [&] { Service->ModifierAutorisationTexte(6, false); }},
      {"colour 6", [&] { Service->ModifierCouleur(6, 1); }},
      {"alignment 3", [&] { Service->ModifierAlignementTexte(static_cast<mc::TypeAlignementTexte>(3)); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_THROW(c.Appel(), core::EResultat);
  }
  EXPECT_EQ(I().InfosLogo(), attendu);
  EXPECT_EQ(Envois().size(), envois);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_identite_test
