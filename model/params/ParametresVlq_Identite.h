#pragma once
// The establishment's signature and logo pictures and the description of
// the letterhead printed on bulletins and reports.
//
// The picture setters take the picture over and always replace and send it
// (index 0 or 2, one unnamed entry holding the picture's BMP bytes as a
// serialisable stream that the entry owns), with no comparison and no
// backup. SetInfosLogo follows the composite rule (index 1). A received
// picture is checked before it is kept: one that fails gives an empty
// picture and a journal line. A received index 1 writes its parts straight
// into the stored description, sending nothing.
#include <array>
#include <memory>

#include "core/ObjetInterfacable.h"
#include "model/params/VlqLogo.h"
#include "objectdb/ParametresBase.h"
#include "platform/Bitmap.h"

namespace model::params {

inline constexpr int kNombreLignesLogo = 5;
inline constexpr int kNombrePolicesLogo = 2;

struct TypeInfosLogo {
  bool AfficherLeLogo = true;
  core::String CheminDeLImage;
  core::Cardinal TailleR = 133;
  core::Cardinal TailleB = 84;
  bool AfficherLeTexte = true;
  bool Proportions = true;
  bool AffichageADroite = true;
  bool AffichageCadre = true;
  std::array<core::String, kNombreLignesLogo> Texte;
  std::array<bool, kNombreLignesLogo> AutorisationTexte{true, true, true, true, true};
  std::array<core::String, kNombrePolicesLogo> Police;
  std::array<core::Word, kNombreLignesLogo> Height{7, 7, 6, 6, 6};
  std::array<core::Word, kNombreLignesLogo> Style{2, 2, 0, 1, 0};
  std::array<core::Integer, kNombreLignesLogo> Couleur{};
  TypeAlignementTexte AlignementTexte = TypeAlignementTexte::Gauche;
  friend bool operator==(const TypeInfosLogo&, const TypeInfosLogo&) = default;
};

// Whether the letterhead uses the larger sizes. No component of this server
// registers it: without it the sizes are 7, 7, 6, 6, 6.
struct IOptionGrandesPolicesLogo : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{6E340625-5D84-4422-9C40-E1329A84B506}");
  virtual bool GrandesPolicesLogo() = 0;
};

// The defaults, the texts translated, the sizes after the larger-sizes
// option.
void InitialiserInfosLogo(TypeInfosLogo& AInfosLogo);

class TParametresIdentite : public objectdb::TParametresBase {
 public:
  enum : core::Integer { cBitmapSignature = 0, cInfosLogo = 1, cBitmapLogo = 2 };

  core::String NomClasse() const override { return u"TParametresIdentite"; }
  // Empty pictures and the default description (the larger-sizes option
  // aside: the stored default sizes are always 7, 7, 6, 6, 6).
  void Initialiser() override;
  void TraiterCommandeModification(core::Integer AIdentifiantMethode,
                                   core::TDictionnaireParametres& AParametres) override;

  void SetBitmapSignature(std::unique_ptr<platform::TBitmap> AValeur);
  void SetBitmapLogo(std::unique_ptr<platform::TBitmap> AValeur);
  void SetInfosLogo(const TypeInfosLogo& AValeur);

  const platform::TBitmap& BitmapSignature() const { return *FBitmapSignature; }
  const platform::TBitmap& BitmapLogo() const { return *FBitmapLogo; }
  const TypeInfosLogo& InfosLogo() const { return FInfosLogo; }

  // A picture of received BMP bytes: empty, with a journal line, when the
  // bytes fail the check.
  static std::unique_ptr<platform::TBitmap> BitmapRecu(std::string_view AOctets, core::StringView AQuoi);

 private:
  void RemplacerBitmap(std::unique_ptr<platform::TBitmap>& AChamp, std::unique_ptr<platform::TBitmap> AValeur,
                       core::Integer AIndex);
  std::unique_ptr<platform::TBitmap> FBitmapSignature = std::make_unique<platform::TBitmap>();
  std::unique_ptr<platform::TBitmap> FBitmapLogo = std::make_unique<platform::TBitmap>();
  TypeInfosLogo FInfosLogo;
};

}  // namespace model::params
