#include "core/Type_MotDePasseCrypte.h"

#include <algorithm>
#include <ostream>

#include "core/ConstantesCryptage.h"
#include "core/Encodage.h"
#include "core/Type_LoginCrypte.h"
#include "platform/Collation.h"

namespace core {

TypeMotDePasseCrypte ChaineVersMotDePasseCrypteExact(StringView AChaine) {
  TypeMotDePasseCrypte r;
  CoderChaine(AChaine, r.FValeurCryptee.data(), kTailleMotDePasseCrypte);
  return r;
}

TypeMotDePasseCrypte ChaineVersMotDePasseCrypte(StringView AChaine) {
  // The empty password of every new row and of a login asked without one.
  if (AChaine.empty()) return ChaineVersMotDePasseCrypteExact(AChaine);
  return ChaineVersMotDePasseCrypteExact(platform::EnMajuscules(AChaine));
}

String MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse) {
  return detail::DecoderBlocCode(AMotDePasse.FValeurCryptee.data(), kTailleMotDePasseCrypte);
}

String MotDePasseCrypteVersHexa(const TypeMotDePasseCrypte& AMotDePasse) { return detail::BlocVersHexa(AMotDePasse); }

TypeMotDePasseCrypte HexaVersMotDePasseCrypte(StringView AHexa) { return detail::HexaVersBloc<TypeMotDePasseCrypte>(AHexa); }

TypeMotDePasseCrypte AncienMotDePasseVersMotDePasseCrypte(const void* ABloc, Integer AIndiceDernierOctet,
                                                          bool AGarderCasse) {
  const auto* bloc = static_cast<const Byte*>(ABloc);
  const Integer taille = AIndiceDernierOctet + 1;
  // A block never written, all zero, holds no password: decoded, it would be noise.
  const bool nul = taille >= 4 && std::all_of(bloc, bloc + taille, [](Byte b) { return b == 0; });
  String texte = nul ? String() : DecoderChaineAnsi(bloc, taille);
  if (texte == ConstantesCryptage::kMarqueurAncienMotDePasseAbsent) texte.clear();
  return AGarderCasse ? ChaineVersMotDePasseCrypteExact(texte) : ChaineVersMotDePasseCrypte(texte);
}

TypeMotDePasseCrypte AncienMotDePasseVersMotDePasseCrypte(const TypeMotDePasseCrypteAV15_0_0& ABloc, bool AGarderCasse) {
  return AncienMotDePasseVersMotDePasseCrypte(ABloc.data(), kTailleAncienMotDePasseCrypte - 1, AGarderCasse);
}

TypeMotDePasseCrypte AncienMotDePasseVersMotDePasseCrypte(const TypeMotDePasseCrypteAvant1600& ABloc,
                                                          bool AGarderCasse) {
  return AncienMotDePasseVersMotDePasseCrypte(ABloc.FValeurCryptee.data(), kTailleMotDePasseCrypte - 1, AGarderCasse);
}

std::ostream& operator<<(std::ostream& AFlux, const TypeMotDePasseCrypte&) {
  return AFlux << "TypeMotDePasseCrypte(********)";
}

namespace {
template <class T>
TDescriptionType DescriptionMotDePasse(const char* nom) {
  TDescriptionType r = description::Record(nom, sizeof(T));
  r.Champs.push_back({u"FValeurCryptee", DescriptionSiConnue<decltype(T::FValeurCryptee)>(), 0});
  r.AttributStringRepr = &detail::kReprMasquee;
  return r;
}
}  // namespace

const TDescriptionType& QuorvelDescriptionDe(TypeMotDePasseCrypte*) {
  static const TDescriptionType d = DescriptionMotDePasse<TypeMotDePasseCrypte>("TypeMotDePasseCrypte");
  return d;
}

const TDescriptionType& QuorvelDescriptionDe(TypeMotDePasseCrypteAvant1600*) {
  static const TDescriptionType d = DescriptionMotDePasse<TypeMotDePasseCrypteAvant1600>("TypeMotDePasseCrypteAvant1600");
  return d;
}

}  // namespace core
