// Feeds arbitrary bytes to the binary readers. Layout of an input: one
// configuration byte (bit 0: size-prefixed formatter, bit 1: exceptions on),
// one count K, K operation bytes, then the data the operations read. An
// operation byte below 0xF0 picks one of the sixteen basic reads (its value
// modulo 16); from 0xF0 on it picks a typed read (short strings).
// Every failure must be one of the documented exceptions or -1; nothing may
// read past the data or allocate beyond what it holds.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

#include "core/ChaineCourte.h"
#include "core/Comparateurs.h"
#include "core/FormateurBinaire.h"
#include "core/ObjetTemporaire.h"
#include "core/Resultat.h"

using namespace core;

namespace {

template <class T>
void LireParSonSerialiseur(TBinaryFormatter& f) {
  T valeur;
  TInfosGlobalesSerialiseurs::GetInfo<T>()(TypeModeSerialisation::mDeserialise, &valeur, f);
}

void Executer(uint8_t op, TBinaryFormatter& f) {
  if (op >= 0xF0) {
    switch (op % 2) {
      case 0: LireParSonSerialiseur<TypeChaineCourte30>(f); break;
      case 1: LireParSonSerialiseur<TypeChaineCourte12Ansi>(f); break;
    }
    return;
  }
  switch (op % 16) {
    case 0: { String s; f.ReadString(s); break; }
    case 1: { Integer i; f.ReadInteger(i); break; }
    case 2: { Int64 i; f.ReadInt64(i); break; }
    case 3: { long double e; f.ReadExtended(e); break; }
    case 4: { TGUID g; f.ReadGUID(g); break; }
    case 5: f.ReadStartingBlock(u"B"); break;
    case 6: f.ReadEndingBlock(); break;
    case 7: { TMemoryStream m; f.ReadStream(m); break; }
    case 8: { std::vector<String> v; f.PrmRead(&v, &DescriptionDe<std::vector<String>>()); break; }
    case 9: { std::vector<std::vector<Integer>> v; f.PrmRead(&v, &DescriptionDe<std::vector<std::vector<Integer>>>()); break; }
    case 10: { auto i = f.DeserialiserInterface(TFSComplet::Format()); break; }
    case 11: { std::unique_ptr<TObject, TLibereur> o(f.DeserialiserObjet(TFSComplet::Format())); break; }
    case 12: { TClasse c; f.ReadTClass(c); break; }
    case 13: { bool b; f.ReadBool(b); break; }
    case 14: { TEnsemble<int, 3, 20> s; f.PrmRead(&s, &DescriptionDe<TEnsemble<int, 3, 20>>()); break; }
    case 15: { Byte b; f.ReadByte(b); break; }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool declares = [] {
    TObjetSerialisable::Declarer<TErreur>();
    TObjetSerialisable::Declarer<TErreurAnnulation>();
    EExceptionSerialisable::DeclarerMetaInfoClasse(EResultat::ClasseStatique());
    return true;
  }();
  (void)declares;
  if (size < 2) return 0;
  const uint8_t config = data[0];
  const size_t k = data[1];
  if (size < 2 + k) return 0;
  const uint8_t* ops = data + 2;
  const uint8_t* contenu = ops + k;
  const auto taille = static_cast<int64_t>(size - 2 - k);
  TVueMemoire vue(contenu, taille);
  std::unique_ptr<TBinaryFormatter> f;
  if (config & 1)
    f = Creer<TBinaryFormatterWithSize>(TEncodage::Utf8, (config & 2) != 0, &vue);
  else
    f = Creer<TBinaryFormatter>(TEncodage::Utf8, (config & 2) != 0, &vue);
  for (size_t i = 0; i < k; ++i) {
    try {
      Executer(ops[i], *f);
    } catch (const std::exception&) {
      // Documented failures: read, range, meta-information, kind errors.
    }
    if (vue.Position() > taille) __builtin_trap();
  }
  // Objects read with their temporary flag set went to the collector: let it
  // go now rather than from the exit handlers.
  TSingletonRamasseMiettes::Finaliser();
  return 0;
}
