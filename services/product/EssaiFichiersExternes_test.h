#pragma once
// What the external-files tests share: a content as a stream, and the
// events journalled while a test runs.
#include <string>
#include <vector>

#include "core/DictionnaireExtensions.h"
#include "core/FluxSerialisable.h"
#include "core/InterfacesApplication.h"

namespace services::product::essai {

inline core::TPossede<core::TFluxSerialisable> FluxDe(const std::string& AOctets) {
  auto f = core::Creer<core::TFluxSerialisable>();
  f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  f->SetPosition(0);
  return f;
}

struct TEvenement {
  core::String Source, Priorite, Detail, Titre;
};

// Registered as the event journals for its lifetime.
class TJournalEssaiFichiers : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournalEssaiFichiers() : core::TObjetInterfacable(false) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                            static_cast<core::IJournauxEvenements*>(this));
  }
  ~TJournalEssaiFichiers() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID);
  }
  void AjouterEvenement(core::StringView ASource, core::StringView APriorite, core::Integer, core::StringView ADetail,
                        core::StringView ATitre) override {
    Evenements.push_back({core::String(ASource), core::String(APriorite), core::String(ADetail), core::String(ATitre)});
  }
  std::filesystem::path NomFichierJournal(core::Integer) override { return {}; }
  std::string ContenuJournal(core::Integer) override { return {}; }

  std::vector<TEvenement> Evenements;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace services::product::essai
