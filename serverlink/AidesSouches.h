#pragma once
// What the generated stubs and dispatchers of the service contracts use:
// the serializers of this program's parameter types and the conversions
// between a parameter's C++ form and the form its holder keeps (interfaces
// as TRef<IInterface>, objects as TObject*).
#include <type_traits>

#include "serverlink/InvocationService.h"

namespace serverlink::souches {

// A value of N declared bytes copied as its bytes (numbers, enumerations,
// Booleans, reals).
template <class T, int N>
TRef<core::ISerialisateurParametre> SerialisateurBrut() {
  static_assert(sizeof(T) == N && std::is_trivially_copyable_v<T>, "declared size differs from the C++ type");
  return core::CreerRef<core::TSerialisateurParametreRaw>(N);
}

// The core's serializer of a described type (records, sets, arrays); none
// when the type is not described.
template <class T>
TRef<core::ISerialisateurParametre> SerialisateurDecrit() {
  return core::CreerSerialisateurParametre(core::DescriptionSiConnue<T>());
}

TRef<core::ISerialisateurParametre> SerialisateurChaine();
TRef<core::ISerialisateurParametre> SerialisateurObjet();

template <class I>
TRef<core::ISerialisateurParametre> SerialisateurInterface() {
  return core::CreerRef<core::TSerialisateurParametreInterface>(I::IID);
}

// The interface I of a held value: nil stays nil, an object without I is
// the interface-cast error.
template <class I>
TRef<I> InterfaceTenue(void* AValeur) {
  const auto& v = *static_cast<TRef<core::IInterface>*>(AValeur);
  if (!v) return {};
  auto i = core::Interroger<I>(v);
  if (!i) throw objectdb::EInterfaceNonSupportee();
  return i;
}

template <class T>
T* ObjetTenu(void* AValeur) {
  core::TObject* o = *static_cast<core::TObject**>(AValeur);
  if (!o) return nullptr;
  auto* t = dynamic_cast<T*>(o);
  if (!t) throw objectdb::EInterfaceNonSupportee();
  return t;
}

// The object an out parameter brought back, now the caller's; one of
// another class is freed and refused.
template <class T>
core::TPossede<T> ObjetRecu(core::TObject* AObjet) {
  core::TPossede<core::TObject> o(AObjet);
  if (!o) return {};
  auto t = core::PossedeComme<T>(o);
  if (!t) throw objectdb::EInterfaceNonSupportee();
  return t;
}

inline void* Adresse(const void* AValeur) { return const_cast<void*>(AValeur); }

// The implementation asked for a contract it does not answer.
[[noreturn]] void LeverSansContrat(const char* AContrat);
// An operation whose types this program cannot hold natively.
[[noreturn]] void LeverSansTypeNatif(const char* AContrat, const char* AOperation);

template <class S>
std::unique_ptr<TSoucheService, core::TLibereur> CreerSouche() {
  return std::unique_ptr<TSoucheService, core::TLibereur>(core::Creer<S>().release());
}

}  // namespace serverlink::souches
