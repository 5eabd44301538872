#include "core/Type_LoginCrypte.h"

#include <algorithm>
#include <ostream>

#include "core/Chaines.h"
#include "core/Encodage.h"
#include "platform/Collation.h"

namespace core {

namespace {
bool BlocNul(const Byte* ABloc, Integer ATaille) {
  return std::all_of(ABloc, ABloc + ATaille, [](Byte b) { return b == 0; });
}

// The clear text on the stack: indexes compare logins by it on every step.
class TLoginClair {
 public:
  explicit TLoginClair(const TypeLoginCrypte& ALogin) {
    const Byte* bloc = ALogin.FValeurCryptee.data();
    if (!BlocNul(bloc, kTailleLoginCrypte)) FLongueur = DecoderChaineDans(bloc, kTailleLoginCrypte, FTexte);
  }
  StringView Texte() const { return {FTexte, FLongueur}; }

 private:
  char16_t FTexte[(kTailleLoginCrypte - 4) / 2];
  size_t FLongueur = 0;
};

}  // namespace

namespace detail {

String DecoderBlocCode(const Byte* ABloc, Integer ATaille) {
  if (BlocNul(ABloc, ATaille)) return {};
  return DecoderChaine(ABloc, ATaille);
}

namespace {
String Masque(const void*) { return u"********"; }
bool DepuisTexte(void*, const String&) { return false; }
}  // namespace

const TStringReprDecl kReprMasquee{&Masque, &DepuisTexte};

}  // namespace detail

TypeLoginCrypte ChaineVersLoginCrypte(StringView AChaine) {
  String texte(AChaine);
  TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(texte);
  TypeLoginCrypte r;
  CoderChaine(platform::EnMajuscules(texte), r.FValeurCryptee.data(), kTailleLoginCrypte);
  return r;
}

String LoginCrypteVersChaine(const TypeLoginCrypte& ALogin) {
  return detail::DecoderBlocCode(ALogin.FValeurCryptee.data(), kTailleLoginCrypte);
}

Integer TComparerLoginCrypte::ComparerLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  if (A.FValeurCryptee == B.FValeurCryptee) return 0;
  return platform::ComparerSansCasse(TLoginClair(A).Texte(), TLoginClair(B).Texte());
}

TComparateur_ TComparerLoginCrypte::GetComparateur() {
  return [](const void* a, const void* b) -> int {
    return ComparerLoginsCryptes(*static_cast<const TypeLoginCrypte*>(a), *static_cast<const TypeLoginCrypte*>(b));
  };
}

Integer ComparerChainesCodees(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return TComparerLoginCrypte::ComparerLoginsCryptes(A, B);
}

bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B) {
  return TComparerLoginCrypte::ComparerLoginsCryptes(A, B) == 0;
}

String LoginCrypteVersHexa(const TypeLoginCrypte& ALogin) { return detail::BlocVersHexa(ALogin); }

TypeLoginCrypte HexaVersLoginCrypte(StringView AHexa) { return detail::HexaVersBloc<TypeLoginCrypte>(AHexa); }

String AncienLoginCrypteVersChaine(const TypeAncienLoginCrypte& ABloc) {
  return DecoderChaineAnsi(ABloc.data(), kTailleAncienLoginCrypte);
}

std::ostream& operator<<(std::ostream& AFlux, const TypeLoginCrypte&) { return AFlux << "TypeLoginCrypte(********)"; }

const TDescriptionType& QuorvelDescriptionDe(TypeLoginCrypte*) {
  static const TDescriptionType d = [] {
    TDescriptionType r = description::Record("TypeLoginCrypte", sizeof(TypeLoginCrypte));
    r.Champs.push_back({u"FValeurCryptee", DescriptionSiConnue<decltype(TypeLoginCrypte::FValeurCryptee)>(), 0});
    r.AttributComparateur = TComparerLoginCrypte::GetComparateur();
    r.AttributStringRepr = &detail::kReprMasquee;
    return r;
  }();
  return d;
}

}  // namespace core
