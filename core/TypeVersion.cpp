#include "core/TypeVersion.h"

#include <string>

namespace core {

namespace {
Integer Borne(Integer N) { return N < 1 ? 1 : (N > 4 ? 4 : N); }

// -1, 0 or 1 over the first N numbers.
int Comparer(const TypeVersion& a, const TypeVersion& b, Integer N) {
  for (Integer i = 0; i < Borne(N); ++i) {
    if (a.Numero(i) < b.Numero(i)) return -1;
    if (a.Numero(i) > b.Numero(i)) return 1;
  }
  return 0;
}
}  // namespace

Cardinal TypeVersion::Numero(Integer AIndice) const {
  switch (AIndice) {
    case 0: return NoVersion;
    case 1: return NoSousVersion;
    case 2: return NoRelease;
    default: return NoSousRelease;
  }
}

void TypeVersion::Initialiser() { *this = TypeVersion(); }

bool TypeVersion::EgalA(const TypeVersion& AAutre, Integer N) const { return Comparer(*this, AAutre, N) == 0; }

bool TypeVersion::InferieurA(const TypeVersion& AAutre, Integer N) const { return Comparer(*this, AAutre, N) < 0; }

bool TypeVersion::InferieurOuEgalA(const TypeVersion& AAutre, Integer N) const {
  return Comparer(*this, AAutre, N) <= 0;
}

bool TypeVersion::SuperieurANumeros(Cardinal AVersion, Cardinal ASousVersion, Cardinal ARelease,
                                    Cardinal ASousRelease) const {
  return Comparer(*this, TypeVersion(AVersion, ASousVersion, ARelease, ASousRelease), 4) > 0;
}

String TypeVersion::VersChaine(Integer N, bool AAvecNom) const {
  String texte;
  if (AAvecNom) {
    texte = NomApplication.VersChaine();
    texte += u' ';
  }
  for (Integer i = 0; i < Borne(N); ++i) {
    if (i > 0) texte += u'.';
    const std::string n = std::to_string(Numero(i));
    texte.append(n.begin(), n.end());
  }
  return texte;
}

}  // namespace core
