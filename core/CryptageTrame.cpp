#include "core/CryptageTrame.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "core/Encodage.h"
#include "platform/Aleatoire.h"
#include "platform/Texte.h"

namespace core {

namespace {

void EcrireCardinal(Byte* p, Cardinal v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<Byte>(v >> (8 * i));
}
Cardinal LireCardinal(const Byte* p) {
  return Cardinal(p[0]) | (Cardinal(p[1]) << 8) | (Cardinal(p[2]) << 16) | (Cardinal(p[3]) << 24);
}

Cardinal TailleTrame(Cardinal plain) { return plain - plain % 16 + TClassCryptageClientServeur::kTailleMinimale; }

// The total size must fit its 32-bit field.
constexpr Cardinal kPlainMaximal = 0xFFFFFFFFu - TClassCryptageClientServeur::kTailleMinimale;

constexpr double kSecondesParJour = 86400.0;

class Chrono {
 public:
  explicit Chrono(TDateTime& cumul) : FCumul(cumul), FDebut(std::chrono::steady_clock::now()) {}
  ~Chrono() {
    const std::chrono::duration<double> d = std::chrono::steady_clock::now() - FDebut;
    FCumul += d.count() / kSecondesParJour;
  }

 private:
  TDateTime& FCumul;
  std::chrono::steady_clock::time_point FDebut;
};

}  // namespace

TClassCryptageClientServeur::TClassCryptageClientServeur() = default;

void TClassCryptageClientServeur::InitialiserFluxATraiter(const Byte* AFlux, Cardinal ALongueur) {
  FFluxATraiter = AFlux;
  FDimensionFluxATraiter = ALongueur;
}

bool TClassCryptageClientServeur::LireTailles(Cardinal& ATotal, Cardinal& APlain) const {
  if (FFluxATraiter == nullptr || FDimensionFluxATraiter < kTailleMinimale) return false;
  ATotal = LireCardinal(FFluxATraiter + 32);
  APlain = LireCardinal(FFluxATraiter + 36);
  return ATotal >= kTailleMinimale && ATotal <= FDimensionFluxATraiter && APlain < ATotal - kTailleEntete;
}

Cardinal TClassCryptageClientServeur::DimensionDuFluxResultat() {
  if (FAction == TypeActionCryptage::Action_Cryptage) {
    FDimensionFluxResultat = FDimensionFluxATraiter <= kPlainMaximal ? TailleTrame(FDimensionFluxATraiter) : 0;
    return FDimensionFluxResultat;
  }
  Cardinal total = 0, plain = 0;
  FDimensionFluxResultat = LireTailles(total, plain) ? plain : 0;
  return FDimensionFluxResultat;
}

void TClassCryptageClientServeur::PreparerFluxDeTravail(Cardinal ALongueur) {
  if (ALongueur >= FLongueurFluxCryptageDecryptage) {
    FCompteurFluxCryptageDecryptage = 0;
    if (ALongueur != FLongueurFluxCryptageDecryptage || FFluxCryptageDecryptage.size() != ALongueur) {
      // A fresh exact-size buffer, so a shrink really returns the memory.
      std::vector<Byte>(ALongueur).swap(FFluxCryptageDecryptage);
      FLongueurFluxCryptageDecryptage = ALongueur;
    }
    return;
  }
  if (++FCompteurFluxCryptageDecryptage > FLimitePourReallocationMemoire) FLongueurFluxCryptageDecryptage = 0;
}

platform::Bloc16 TClassCryptageClientServeur::CleAes() const {
  std::string octets;
  octets.reserve(FClef.size() * 2);
  for (char16_t c : FClef) {
    octets += static_cast<char>(c & 0xFF);
    octets += static_cast<char>(c >> 8);
  }
  return platform::Md5(octets);
}

bool TClassCryptageClientServeur::Crypter(Byte* ASortie) {
  const Cardinal plain = FDimensionFluxATraiter;
  const Cardinal total = TailleTrame(plain);
  const Cardinal chiffre = total - kTailleEntete;

  platform::OctetsAleatoires(FFluxAleatoire.data(), FFluxAleatoire.size());
  for (Byte& b : FFluxAleatoire) b = static_cast<Byte>(b % 255);  // filler values are 0 to 254
  FFluxMd5Reseau = platform::Md5(FFluxATraiter, plain);
  Byte compteur[16];
  for (int i = 0; i < 4; ++i) EcrireCardinal(compteur + 4 * i, GenererValeurAleatoire());

  std::memcpy(ASortie, compteur, 16);
  std::memcpy(ASortie + 16, FFluxMd5Reseau.data(), 16);
  EcrireCardinal(ASortie + 32, total);
  EcrireCardinal(ASortie + 36, plain);

  PreparerFluxDeTravail(chiffre);
  Byte* travail = FFluxCryptageDecryptage.data();
  std::memcpy(travail + chiffre - 16, FFluxAleatoire.data(), 16);
  if (plain > 0) std::memcpy(travail, FFluxATraiter, plain);
  if (FGenreCryptage == TypeGenreCryptage::Genre_Cryptage_AES) {
    const auto cle = CleAes();
    platform::Aes128Ctr(cle.data(), compteur).Traiter(travail, ASortie + kTailleEntete, chiffre);
  } else {
    std::memcpy(ASortie + kTailleEntete, travail, chiffre);
  }
  return true;
}

bool TClassCryptageClientServeur::Decrypter(Byte* ASortie) {
  Cardinal total = 0, plain = 0;
  if (!LireTailles(total, plain)) return false;
  const Cardinal chiffre = total - kTailleEntete;
  std::memcpy(FFluxMd5Reseau.data(), FFluxATraiter + 16, 16);
  if (FGenreCryptage == TypeGenreCryptage::Genre_Cryptage_AES) {
    PreparerFluxDeTravail(chiffre);
    const auto cle = CleAes();
    platform::Aes128Ctr(cle.data(), FFluxATraiter).Traiter(FFluxATraiter + kTailleEntete,
                                                           FFluxCryptageDecryptage.data(), chiffre);
    if (plain > 0) std::memcpy(ASortie, FFluxCryptageDecryptage.data(), plain);
  } else if (plain > 0) {
    std::memcpy(ASortie, FFluxATraiter + kTailleEntete, plain);
  }
  FFluxMd5Calcule = platform::Md5(ASortie, plain);
  return FFluxMd5Calcule == FFluxMd5Reseau;
}

bool TClassCryptageClientServeur::TraiterLeFlux(Byte* AFlux) {
  Chrono chrono(FTempsUtilisation);
  if (FAction == TypeActionCryptage::Action_Cryptage) {
    if ((FFluxATraiter == nullptr && FDimensionFluxATraiter > 0) || FDimensionFluxATraiter > kPlainMaximal)
      return false;
    return Crypter(AFlux);
  }
  return Decrypter(AFlux);
}

namespace {

String EnNotationDiese(const Byte* p, size_t n) {
  std::string r;
  for (size_t i = 0; i < n; ++i) r += "#" + std::to_string(p[i]);
  return platform::Utf8VersUtf16(r);
}

String Nombre(double v, int decimales) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, v);
  return platform::Utf8VersUtf16(tampon);
}

}  // namespace

String TClassCryptageClientServeur::SelfTest(Cardinal ALimitePourReallocationMemoire,
                                             Cardinal ANombreDeCryptageDecryptage, Cardinal ALongueurDuFluxAleatoire,
                                             TypeGenreCryptage AGenreCryptage) {
  FLimitePourReallocationMemoire = ALimitePourReallocationMemoire;
  FGenreCryptage = AGenreCryptage;
  auto& alea = platform::SourceAleatoireCourante();

  std::vector<Byte> octetsCle(1 + alea.Suivant(15));
  for (Byte& b : octetsCle) b = static_cast<Byte>(alea.Suivant(256));
  FClef = EnNotationDiese(octetsCle.data(), octetsCle.size());

  String rapport = u"<HTML><table>";
  Cardinal erreurs = 0;
  double traites = 0;
  const TDateTime cumulAvant = FTempsUtilisation;
  const auto debut = std::chrono::steady_clock::now();
  const Cardinal longueurMax = std::max<Cardinal>(1, ALongueurDuFluxAleatoire);
  for (Cardinal n = 0; n <= ANombreDeCryptageDecryptage; ++n) {
    std::vector<Byte> clair(1 + alea.Suivant(longueurMax));
    for (Byte& b : clair) b = static_cast<Byte>(alea.Suivant(256));

    FAction = TypeActionCryptage::Action_Cryptage;
    InitialiserFluxATraiter(clair.data(), static_cast<Cardinal>(clair.size()));
    std::vector<Byte> trame(DimensionDuFluxResultat());
    TraiterLeFlux(trame.data());

    FAction = TypeActionCryptage::Action_Decryptage;
    InitialiserFluxATraiter(trame.data(), static_cast<Cardinal>(trame.size()));
    std::vector<Byte> retour(DimensionDuFluxResultat());
    const bool md5Ok = TraiterLeFlux(retour.data());
    traites += static_cast<double>(clair.size());
    if (!md5Ok) {
      ++erreurs;
      rapport += u"ERREUR MD5<BR>" + EnNotationDiese(clair.data(), clair.size()) + u"<BR>" +
                 EnNotationDiese(retour.data(), retour.size()) + u"<BR>";
    } else if (retour != clair) {
      ++erreurs;
      rapport += u"ERREUR COMPARAISON CHAINE<BR>" + EnNotationDiese(clair.data(), clair.size()) + u"<BR>" +
                 EnNotationDiese(retour.data(), retour.size()) + u"<BR>";
    }
  }
  const std::chrono::duration<double> ecoule = std::chrono::steady_clock::now() - debut;
  const double secondes = std::max(1.0, ecoule.count());  // at least one second
  const double parSeconde = traites / secondes;
  rapport += Nombre(traites / 1048576.0, 3) + u" Moctets<BR>" + Nombre(parSeconde / 1048576.0, 3) +
             u" Moctets/s<BR>" + Nombre(parSeconde * 8 / 1048576.0, 3) + u" Mbit/s<BR>" +
             Nombre(parSeconde / 1024.0, 3) + u" Koctets/s<BR>" + Nombre(parSeconde, 0) + u" octets/s<BR>" +
             Nombre(secondes, 3) + u" s<BR>" + Nombre((FTempsUtilisation - cumulAvant) * kSecondesParJour, 3) +
             u" s<BR>";
  if (erreurs == 0)
    rapport += Nombre(ANombreDeCryptageDecryptage, 0) + u"</table></HTML>";
  else
    rapport += u"erreur:" + Nombre(erreurs, 0) + u"</table></HTML>";
  return rapport;
}

}  // namespace core
