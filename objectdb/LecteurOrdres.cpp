#include "objectdb/LecteurOrdres.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/Flux.h"
#include "core/FormateurBinaire.h"

namespace objectdb {

using core::TypeClasseFormatSerialisation;

struct TLecteurOrdres::TEntree {
  std::string FNom;  // the class name's bytes as the peer sends them
  core::TClasse FClasse = nullptr;
  // The order itself is the interface the request (answer) policy asks for.
  bool FRequeteDirecte = false;
  bool FReponseDirecte = false;
  std::unique_ptr<TOrdreReseau, core::TLibereur> FLibre;
};

// A formatter over a view that is pointed at each order's bytes in turn.
struct TLecteurOrdres::TFormateurPropre {
  core::TVueMemoire FFlux{nullptr, 0};
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> FFormateur{
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &FFlux, false)};
};

TLecteurOrdres::TLecteurOrdres(std::vector<core::TClasse> AAutorisees) : FAutorisees(std::move(AAutorisees)) {}

TLecteurOrdres::~TLecteurOrdres() = default;

namespace {
// The class name at AOctets[APosition], as its bytes in place; empty when
// there is none. AFin: the position just past it.
std::string_view NomEnPlace(const uint8_t* AOctets, int64_t APosition, int64_t ATaille, int64_t& AFin) {
  if (!AOctets) return {};
  const int64_t reste = ATaille - APosition;
  Integer n = 0;
  if (reste < 4) return {};
  std::memcpy(&n, AOctets + APosition, 4);  // as ReadString reads its length
  if (n <= 0 || n > reste - 4) return {};
  AFin = APosition + 4 + n;
  return {reinterpret_cast<const char*>(AOctets + APosition + 4), static_cast<size_t>(n)};
}

// The class name ahead on a plain UTF-8 binary stream held in memory.
std::string_view NomEnPlace(core::TCustomFormatter& AFormatter, int64_t& AFin) {
  core::TStream* flux = AFormatter.FluxBrutUtf8();
  const uint8_t* octets = flux ? flux->Octets() : nullptr;
  if (!octets) return {};
  return NomEnPlace(octets, flux->Position(), flux->GetSize(), AFin);
}
}  // namespace

std::unique_ptr<TOrdreReseau, core::TLibereur> TLecteurOrdres::Lire(core::TCustomFormatter& AFormatter,
                                                                    TypeClasseFormatSerialisation AFormat) {
  int64_t finNom = 0;
  const std::string_view nom = NomEnPlace(AFormatter, finNom);
  return LireNomme(AFormatter, AFormat, nom, finNom);
}

// The fast path. A name already read and accepted names the same class
// again, so neither the registry nor the allow-list is asked a second time,
// and the order given back for that class is read into instead of making
// one with its parameters. Anything else goes through LireOrdreAutorise.
// nom: the class name ahead as NomEnPlace finds it, finNom the position past it.
std::unique_ptr<TOrdreReseau, core::TLibereur> TLecteurOrdres::LireNomme(core::TCustomFormatter& AFormatter,
                                                                         TypeClasseFormatSerialisation AFormat,
                                                                         std::string_view nom, int64_t finNom) {
  TEntree* entree = nullptr;
  if (!nom.empty())
    for (auto& e : FEntrees)
      if (e->FNom == nom) {
        entree = e.get();
        break;
      }
  if (entree && entree->FLibre) {
    AFormatter.FluxBrutUtf8()->SetPosition(finNom);
    auto ordre = std::move(entree->FLibre);
    Deserialiser(*entree, *ordre, AFormatter, AFormat);
    return ordre;
  }
  auto ordre = LireOrdreAutorise(AFormatter, AFormat, FAutorisees);
  if (!entree && !nom.empty()) {
    auto e = std::make_unique<TEntree>();
    e->FNom = std::string(nom);
    e->FClasse = ordre->ClasseType();
    core::IInterface* i = core::InterfaceDe(ordre.get());
    e->FRequeteDirecte =
        core::Interroger<core::ISerialisationRequete>(i).Get() == static_cast<core::ISerialisationRequete*>(ordre.get());
    e->FReponseDirecte =
        core::Interroger<core::ISerialisationReponse>(i).Get() == static_cast<core::ISerialisationReponse*>(ordre.get());
    FEntrees.push_back(std::move(e));
  }
  return ordre;
}

// Made once per reader: making and freeing a formatter for every order costs
// a third of what reading a small one does. A read started while another
// runs (from a hook) takes a formatter of its own.
std::unique_ptr<TOrdreReseau, core::TLibereur> TLecteurOrdres::Lire(std::string_view AOctets, core::IInterface* AContexte,
                                                                    TypeClasseFormatSerialisation AFormat) {
  struct TRetour {
    TLecteurOrdres& FLecteur;
    std::unique_ptr<TFormateurPropre> FPropre;
    ~TRetour() {
      FPropre->FFlux = core::TVueMemoire(nullptr, 0);
      FPropre->FFormateur->SetContexte(TRef<core::IInterface>());
      if (!FLecteur.FFormateur) FLecteur.FFormateur = std::move(FPropre);
    }
  } retour{*this, std::move(FFormateur)};
  if (!retour.FPropre) retour.FPropre = std::make_unique<TFormateurPropre>();
  retour.FPropre->FFlux = core::TVueMemoire(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  core::TBinaryFormatter& f = *retour.FPropre->FFormateur;
  // As made anew, whatever the previous order's reading left set.
  f.SetEncodage(core::TEncodage::Utf8);
  f.SetWithExceptions(true);
  f.SetContexte(TRef<core::IInterface>(AContexte));
  // The name is looked for in the bytes themselves: the stream is known to
  // be at their start.
  int64_t finNom = 0;
  const auto* octets = reinterpret_cast<const uint8_t*>(AOctets.data());
  const std::string_view nom = NomEnPlace(octets, 0, static_cast<int64_t>(AOctets.size()), finNom);
  return LireNomme(f, AFormat, nom, finNom);
}

// What the policy would call after asking the order for its interface, called
// straight when that interface was found to be the order itself.
void TLecteurOrdres::Deserialiser(const TEntree& AEntree, TOrdreReseau& AOrdre, core::TCustomFormatter& AFormatter,
                                  TypeClasseFormatSerialisation AFormat) {
  if (AFormat == core::TFSModeRequete::Format() && AEntree.FRequeteDirecte)
    AOrdre.DeserialiserRequete(&AFormatter, AFormat);
  else if (AFormat == core::TFSModeReponse::Format() && AEntree.FReponseDirecte)
    AOrdre.DeserialiserReponse(&AFormatter, AFormat);
  else
    AFormat->DeserialiserObjet(&AOrdre, &AFormatter);
}

void TLecteurOrdres::Rendre(std::unique_ptr<TOrdreReseau, core::TLibereur> AOrdre) {
  if (!AOrdre) return;
  for (auto& e : FEntrees)
    if (e->FClasse == AOrdre->ClasseType()) {
      if (!e->FLibre && AOrdre->Reinitialiser()) e->FLibre = std::move(AOrdre);
      return;
    }
}

}  // namespace objectdb
