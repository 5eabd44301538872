#include "model/contracts/DictionnaireFlux.h"

#include <typeinfo>

#include "core/FormateurBinaire.h"

namespace model::contracts {

namespace {

const bool kDeclare = (core::TObjetSerialisable::Declarer<TDictionnaireFlux>(), true);

core::TRef<core::IBinaryFormatter> Binaire(core::IFormatter* AFormatter) {
  auto b = core::Interroger<core::IBinaryFormatter>(static_cast<core::IInterface*>(AFormatter));
  if (!b) throw std::bad_cast();
  return b;
}

void Verifier(core::Integer ALu) {
  if (ALu < 0) throw core::EReadError();
}

}  // namespace

TDictionnaireFlux::TDictionnaireFlux(bool ADetacher) : core::TObjetSerialisable(ADetacher) { (void)kDeclare; }

void TDictionnaireFlux::Ajouter(const core::String& ANom, core::TPossede<core::TFluxSerialisable> AStream) {
  if (!AStream) return Supprimer(ANom);
  Supprimer(ANom);  // the association hands a replaced value back to the caller
  FFlux.SetValeur(ANom, AStream.release());
}

void TDictionnaireFlux::Ajouter(const core::String& ANom, core::TStream& AStream) {
  auto copie = core::Creer<core::TFluxSerialisable>();
  AStream.SetPosition(0);
  copie->CopyFrom(AStream, AStream.GetSize());
  copie->SetPosition(0);
  Ajouter(ANom, std::move(copie));
}

void TDictionnaireFlux::Supprimer(const core::String& ANom) { FFlux.SetValeur(ANom, nullptr); }

core::TFluxSerialisable* TDictionnaireFlux::Get(const core::String& ANom) const {
  return static_cast<core::TFluxSerialisable*>(FFlux.GetValeur(ANom));
}

int64_t TDictionnaireFlux::GetTaille() const {
  int64_t taille = 0;
  for (const core::String& nom : Noms()) taille += Get(nom)->GetSize();
  return taille;
}

std::vector<core::String> TDictionnaireFlux::Noms() const {
  std::vector<core::String> r;
  r.reserve(static_cast<size_t>(FFlux.NombreCles()));
  for (core::Integer i = 0; i < FFlux.NombreCles(); ++i) r.push_back(FFlux.NiemeCle(i));
  return r;
}

void TDictionnaireFlux::SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  auto binaire = Binaire(AFormatter);
  core::TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(Nombre());
  for (const core::String& nom : Noms()) {
    AFormatter->WriteString(nom);
    core::TFluxSerialisable* flux = Get(nom);
    const int64_t position = flux->Position();
    binaire->WriteStream(*flux);
    flux->SetPosition(position);
  }
}

void TDictionnaireFlux::DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  auto binaire = Binaire(AFormatter);
  core::TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  FFlux.Vider();
  core::Integer n = 0;
  Verifier(AFormatter->ReadInteger(n));
  // Each entry takes at least its name's and its stream's lengths: a count
  // beyond what remains ends with the stream's read error.
  for (core::Integer i = 0; i < n; ++i) {
    core::String nom;
    Verifier(AFormatter->ReadString(nom));
    auto flux = core::Creer<core::TFluxSerialisable>();
    Verifier(binaire->ReadStream(*flux));
    flux->SetPosition(0);
    Ajouter(nom, std::move(flux));
  }
}

}  // namespace model::contracts
