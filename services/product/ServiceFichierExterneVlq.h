#pragma once
// The web server's external-files service: every incoming content is sent
// to the antivirus scanner before it is written, when the settings provider
// registered under IParametresSse says to scan.
//
// The scanner is a daemon of this machine (an IPv4 loopback address, or a
// local stream socket); it answers one ICAP RESPMOD request per file. A
// clean answer (204) lets the write go on. Anything else refuses the file,
// nothing being written: an infection (200, "Fichier infecté", a warning
// event), an answer that is neither (the same event), and a scan that cannot
// run at all (no scanner, a time-out, a cut exchange: "Échec de l'analyse
// anti-virus", an anomaly event), since a file is never accepted unscanned
// while scanning is on. With scanning off, or no provider, nothing is sent
// and files are stored unscanned.
#include <array>
#include <vector>

#include "services/product/ServiceFichierExterne.h"

namespace services::product {

struct TypeParametresSse {
  bool FInterrogerServeur = false;
  String FNomServeur;
  std::array<core::Byte, 4> FAdresseIpServeur{127, 0, 0, 1};
  core::Word FPortIpServeur = 1344;
  String FTypeDeClient;
  // A local stream socket's path, used in place of the address when given.
  String FCheminSocketLocale;

  String GetAdresseIp() const;
  String GetPort() const;
  // The address, then ":" and the port unless it is ICAP's own 1344.
  String GetHote() const;
  // The host alone without a name, the name alone when it holds the host,
  // else "name (host)".
  String GetLibelleServeur() const;
};

enum class TypeNatureResultatSse : core::Integer {
  sseInfecte,
  sseEchecConnexion,
  sseEchecEnvoi,
  sseEchecReception,
  sseEchecAnalyseReponse
};

struct IResultatSse : virtual core::IResultat {
  static constexpr core::TGUID IID = core::GuidDe("{6157EDBA-7F39-4539-9391-EAF61A9EA230}");
  virtual String GetServeurSse() = 0;
  virtual void SetServeurSse(const String& AValeur) = 0;
  virtual String GetNomFichier() = 0;
  virtual void SetNomFichier(const String& AValeur) = 0;
  virtual TypeNatureResultatSse GetNature() = 0;
  virtual void SetNature(TypeNatureResultatSse AValeur) = 0;
  virtual core::Integer GetCodeEchec() = 0;
  virtual void SetCodeEchec(core::Integer AValeur) = 0;
  virtual String GetNomInfection() = 0;
  virtual void SetNomInfection(const String& AValeur) = 0;
  virtual String GetReponseServeur() = 0;
  virtual void SetReponseServeur(const String& AValeur) = 0;
};

// A scan that did not pass; always an error, a cancellation when the
// exchange itself failed (connection, send, receive).
class TResultatSse : public core::TResultat, public virtual IResultatSse {
  QUORVEL_CLASSE(TResultatSse, core::TResultat)

 public:
  TResultatSse() = default;

  String GetMessage() override;
  bool GetEstUneErreur() override { return true; }
  bool GetEstAnnulation() override;
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  String GetServeurSse() override { return FServeurSse; }
  void SetServeurSse(const String& AValeur) override { FServeurSse = AValeur; }
  String GetNomFichier() override { return FNomFichier; }
  void SetNomFichier(const String& AValeur) override { FNomFichier = AValeur; }
  TypeNatureResultatSse GetNature() override { return FNature; }
  void SetNature(TypeNatureResultatSse AValeur) override { FNature = AValeur; }
  core::Integer GetCodeEchec() override { return FCodeEchec; }
  void SetCodeEchec(core::Integer AValeur) override { FCodeEchec = AValeur; }
  String GetNomInfection() override { return FNomInfection; }
  void SetNomInfection(const String& AValeur) override { FNomInfection = AValeur; }
  String GetReponseServeur() override { return FReponseServeur; }
  void SetReponseServeur(const String& AValeur) override { FReponseServeur = AValeur; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  String FServeurSse;
  String FNomFichier;
  TypeNatureResultatSse FNature = TypeNatureResultatSse::sseInfecte;
  core::Integer FCodeEchec = 0;
  String FNomInfection;
  String FReponseServeur;
};

// The scan settings, looked up in the extension registry under its GUID.
struct IParametresSse : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{CAA30B61-44A1-4EE0-AB19-A53BCE0B89BD}");
  virtual void LireParametresSse(TypeParametresSse& AParametres) = 0;
};

// The request name of a file: ASCII with accents dropped (else "?"), spaces
// as "_", "/" for an empty name.
std::string NomRequeteSse(const String& ANomFichier);

// Scans one content: AResultat nil when it is clean or scanning is off.
void AnalyserFichierServeurSse(const std::vector<uint8_t>& AContenu, const String& ANomFichier,
                               const TypeParametresSse& AParametres, TRef<IResultatSse>& AResultat);

class TServiceFichierExterneVlq : public TServiceFichierExterne {
 public:
  using TServiceFichierExterne::TServiceFichierExterne;

 protected:
  void AnalyserAntiVirus(const String& ACheminRelatif, core::TStream* AStream) override;
};

}  // namespace services::product
