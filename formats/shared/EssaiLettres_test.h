#pragma once
// The letter templates' stored base: the shared base with a fake
// external-files service that keeps its records in the base and its files
// under a temporary root (kind 2 in "Courrier", its originals in
// "Courrier/Originaux", kind 3 in "Archive"), and a fake letter-template
// service that notes what it is asked to create.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <string>
#include <unistd.h>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "platform/Fichiers.h"

namespace formats::shared::essai {

using core::Cardinal;
using core::Integer;
using core::String;

// A folder removed with what it holds.
struct TRepertoireTemporaire {
  TRepertoireTemporaire() {
    static int compteur = 0;
    Chemin = std::filesystem::temp_directory_path() /
             ("quorvel-lettres-" + std::to_string(::getpid()) + "-" + std::to_string(++compteur));
    std::filesystem::create_directories(Chemin);
  }
  ~TRepertoireTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(Chemin, ec);
  }
  std::filesystem::path Chemin;
};

inline void EcrireFichier(const std::filesystem::path& AChemin, const std::string& AOctets) {
  std::filesystem::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary) << AOctets;
}
inline std::string LireFichierEssai(const std::filesystem::path& AChemin) {
  std::ifstream in(AChemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
inline std::string Contenu(core::TStream& AFlux) {
  std::string s(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.SetPosition(0);
  AFlux.Read(s.data(), static_cast<int64_t>(s.size()));
  return s;
}

class TConfigurationFichierExterneEssai : public model::shared::TConfigurationFichierExterne {
 public:
  explicit TConfigurationFichierExterneEssai(std::filesystem::path ARacine) : FRacine(std::move(ARacine)) {}
  String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
    if (AGenre == 2) return platform::DepuisChemin(FRacine / "Courrier");
    if (AGenre == 3) return platform::DepuisChemin(FRacine / "Archive");
    return {};
  }
  String GetRepertoireRacineOriginauxPourGenre(Cardinal AGenre) const override {
    return AGenre == 2 ? platform::DepuisChemin(FRacine / "Courrier" / "Originaux") : String();
  }

 private:
  std::filesystem::path FRacine;
};

// The external-files service as the database server runs it, over the
// base's table and the configuration's folders; Refus makes every call fail.
class TServiceFichierExterneFaux : public core::TObjetInterfacable,
                                   public virtual model::contracts::IServiceFichierExterne {
 public:
  explicit TServiceFichierExterneFaux(model::shared::TXiFichierExterne* ATable)
      : core::TObjetInterfacable(false), FTable(ATable) {}
  void CreerFichier(const String& ANom, Cardinal AGenre, core::TFluxSerialisable* AStream, Cardinal& ANumero) override {
    Refuser();
    ANumero = Ligne(ANom, AGenre, 0, String());
    ModifierFichier(ANumero, AStream, false);
  }
  void CreerEnregistrement(const String& ANom, Cardinal AGenre, core::Int64 ATaille, const String& ACheckSum,
                           Cardinal& ANumero) override {
    Refuser();
    ANumero = Ligne(ANom, AGenre, ATaille, ACheckSum);
  }
  void CreerEnregistrementFichier(const String& ANom, Cardinal AGenre, core::TFluxSerialisable* AStream,
                                  Cardinal& ANumero) override {
    CreerFichier(ANom, AGenre, AStream, ANumero);
  }
  void ModifierNomFichier(Cardinal ANumero, const String& ANom) override {
    Refuser();
    auto f = FTable->Get(ANumero);
    f.CheminRelatif = ANom;
    FTable->ModifierCS(ANumero, f);
  }
  void ModifierFichier(Cardinal ANumero, core::TFluxSerialisable* AStream, bool AFichierPhysiqueSeulement) override {
    Refuser();
    const std::string octets = AStream ? Contenu(*AStream) : std::string();
    const auto chemin = FTable->CheminFichier(ANumero);
    if (!chemin) model::shared::TResultatFichierExterne::RaiseException(
        model::shared::TypeCompteRenduActionFichierExterne::CRFEX_ErreurCreationRepertoire);
    EcrireFichier(*chemin, octets);
    Ecritures.push_back(FTable->CheminRelatif(ANumero));
    if (!AFichierPhysiqueSeulement) Enregistrer(ANumero, octets);
  }
  bool ModifierEnregistrement(Cardinal ANumero, core::TFluxSerialisable* AStream) override {
    Refuser();
    ++ModificationsEnregistrement;
    if (!FTable->Existe(ANumero) || !AStream) return false;
    Enregistrer(ANumero, Contenu(*AStream));
    return true;
  }
  bool RenommerFichierPhysique(const String&, const String&, Cardinal) override { return false; }
  void GestionFichierPhysiqueAbsent(Cardinal) override {}
  void SupprimerFichier(Cardinal ANumero, bool AAccepteAbsent) override {
    Refuser();
    const auto chemin = FTable->CheminFichier(ANumero);
    std::error_code ec;
    const bool present = chemin && std::filesystem::exists(*chemin, ec);
    if (!present && !AAccepteAbsent)
      model::shared::TResultatFichierExterne::RaiseException(
          model::shared::TypeCompteRenduActionFichierExterne::CRFEX_FichierInexistant);
    if (present) std::filesystem::remove(*chemin, ec);
    FTable->DetruireCS(ANumero);
  }
  bool SupprimerFichierPhysique(Cardinal) override { return false; }
  void SupprimerArticle(Cardinal ANumero) override {
    Refuser();
    FTable->DetruireCS(ANumero);
  }
  void SupprimerFichiersObsoletes() override {}
  void SupprimerRollBackInformations() override {}
  void RollBack() override {}

  bool Refus = false;
  Integer ModificationsEnregistrement = 0;
  std::vector<String> Ecritures;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceFichierExterne>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  void Refuser() const {
    if (Refus)
      model::shared::TResultatFichierExterne::RaiseException(
          model::shared::TypeCompteRenduActionFichierExterne::CRFEX_ErreurIndetermine);
  }
  Cardinal Ligne(const String& ANom, Cardinal AGenre, core::Int64 ATaille, const String& ACheckSum) {
    model::shared::TypeFichierExterne f;
    FTable->InitialiserArticle(f);
    f.Ident = FTable->GetIdentValide();
    f.Genre = AGenre;
    f.CheminRelatif = ANom;
    f.Taille = ATaille;
    f.Checksum = ACheckSum;
    return FTable->CreerCS(f);
  }
  void Enregistrer(Cardinal ANumero, const std::string& AOctets) {
    auto f = FTable->Get(ANumero);
    f.Taille = static_cast<core::Int64>(AOctets.size());
    f.Checksum = model::shared::TXiFichierExterne::ChecksumDe(AOctets);
    FTable->ModifierCS(ANumero, f);
  }
  model::shared::TXiFichierExterne* FTable;  // not owned
};

}  // namespace formats::shared::essai
