#pragma once
// The messages the server keeps for a connected client or for the
// super-user: results that carry one information text, shown through their
// message. None is an error.
//
// Serialised form: the result's own fields, then the information (String).
#include "core/Resultat.h"

namespace model::contracts {

class TMessageAvecInfo : public core::TResultat {
  QUORVEL_CLASSE(TMessageAvecInfo, core::TResultat)

 public:
  explicit TMessageAvecInfo(core::String AInfo = {});
  const core::String& Info() const { return FInfo; }

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 protected:
  core::String FInfo;
};

// "Echec de l'archivage du <info>".
class TMessageEchecArchivage : public TMessageAvecInfo {
  QUORVEL_CLASSE(TMessageEchecArchivage, TMessageAvecInfo)

 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  core::String GetMessage() override;
};

// "Echec de la sauvegarde de <info>".
class TMessageEchecSauvegarde : public TMessageAvecInfo {
  QUORVEL_CLASSE(TMessageEchecSauvegarde, TMessageAvecInfo)

 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  core::String GetMessage() override;
};

// "Avertissement SMS :", two line breaks (CR LF), then the information.
class TMessageAvertissementSMS : public TMessageAvecInfo {
  QUORVEL_CLASSE(TMessageAvertissementSMS, TMessageAvecInfo)

 public:
  using TMessageAvecInfo::TMessageAvecInfo;
  core::String GetMessage() override;
};

}  // namespace model::contracts
