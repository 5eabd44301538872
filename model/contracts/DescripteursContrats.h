#pragma once
// What every service contract shares: the static description of its slots
// (the argument frame of each call as the peer lays it out, with the
// parameters' modes, serializers and travel declarations), the marker of an
// operation whose parameters are not described yet, and the typed accessor
// over a base's proxy list. The contracts themselves are generated from the
// schema (Contrats.h); the descriptors are static data, never freed.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Domaine.h"
#include "core/Duree.h"
#include "core/FluxSerialisable.h"
#include "core/Resultat.h"
#include "core/TableauIndex.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "objectdb/ObjetsReseau.h"
#include "objectdb/ResultatOperationTableau.h"

namespace model::contracts {

enum class TypeSerialisateur : uint8_t {
  Ordinal,
  Ensemble,
  Flottant,
  Int64,
  Chaine,
  TableauDynamique,
  Enregistrement,
  Interface,
  Objet,
  NumeroArticle,         // a record number travelling as the row's ident
  NumeroEtGenreArticle,  // the same, the table chosen by a genre parameter
  Article,               // a whole record in its table's stored layout
};

enum class TypeOperation : uint8_t { FonctionResultat, Procedure, FonctionAutre };

// Modes: 1 sent, 2 returned, 4 the frame slot holds the value's address.
struct DescripteurParametre {
  const char* Nom;
  int32_t Offset;
  uint8_t Modes;
  TypeSerialisateur Serialisateur;
  const char* Table;           // declared table, or nullptr
  const char* ParametreGenre;  // genre parameter of a number and genre, or nullptr
  bool Elements;               // the declaration is on the array's elements
};

struct DescripteurOperation {
  const char* Nom;
  uint16_t TaillePile;  // stack arguments, Self and the hidden result address included
  bool ResultatDansEax;
  int32_t OffsetInterface;
  const DescripteurParametre* Parametres;  // "Result" first when there is one
  uint16_t NombreParametres;
  TypeOperation Genre;
  bool Incomplete;  // parameters not described: the slot is kept, no frame

  // The frame image: result slot, return address, then the stack arguments.
  uint32_t TailleImage() const { return TaillePile + 8u; }
  std::span<const DescripteurParametre> InfoParametres() const { return {Parametres, NombreParametres}; }
};

struct DescripteurContrat {
  const char* Nom;
  core::TGUID Guid;
  const char* Module;
  const char* Parent;
  uint32_t Visibilite;
  const DescripteurOperation* Operations;  // slots 0 to 2 are those of IInterface
  uint16_t NombreSlots;
  bool Lien;  // a link contract, outside the data services

  std::span<const DescripteurOperation> Slots() const { return {Operations, NombreSlots}; }
};

inline constexpr DescripteurOperation kQueryInterface{"QueryInterface", 12, true, 8, nullptr, 0,
                                                      TypeOperation::FonctionAutre, false};
inline constexpr DescripteurOperation kAddRef{"_AddRef", 4, true, 8, nullptr, 0, TypeOperation::FonctionAutre, false};
inline constexpr DescripteurOperation kRelease{"_Release", 4, true, 8, nullptr, 0, TypeOperation::FonctionAutre, false};

// Every generated contract, the data services first, then the link contracts.
std::span<const DescripteurContrat> Contrats();
// nullptr for an unknown GUID.
const DescripteurContrat* DescripteurDe(const core::TGUID& AGuid);

// The argument of an operation whose parameters no description gives yet.
struct OperationIncomplete {};
class EOperationIncomplete : public std::runtime_error {
 public:
  EOperationIncomplete(const char* AContrat, const char* AOperation);
};
[[noreturn]] void LeverOperationIncomplete(const char* AContrat, const char* AOperation);

// The accessor's cast: nil stays nil; an object without the contract is the
// interface-cast error.
template <class I>
core::TRef<I> ConvertirService(const core::TRef<core::IInterface>& AObjet) {
  if (!AObjet) return {};
  auto i = core::Interroger<I>(AObjet);
  if (!i) throw objectdb::EInterfaceNonSupportee();
  return i;
}

// The service registered under I's GUID ("Service non recensé {GUID}" when
// none is), as I: the proxy's implementation, or the proxy itself.
template <class I>
core::TRef<I> Acceder(const objectdb::TListeProxiesServicesInvocables& AListe) {
  return ConvertirService<I>(AListe.GetService(I::IID));
}

}  // namespace model::contracts
