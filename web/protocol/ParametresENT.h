#pragma once
// The settings of both single sign-on roads: the CAS relay and the ENT web
// service. One detached instance, created once the settings file is open and
// registered under IGestionParametresENT::IID before the CAS manager; every
// other part reads and changes the settings through that interface.
//
// Stored form, section "PARAMETRESENT" under the settings root (rewritten
// whole, as the root's last child, by every setter, even for an unchanged
// value; the file is written each time):
//   AVECCAS  ACTIVATION, ACCESDIRECTAUXESPACES, DESACTIVATIONCRYPTAGE,
//            ACTIVATIONLOG, LOGECHECUNIQUEMENT, MOTDEPASSE,
//            IPSAUTORISEES with one IP per allowed CAS relay address
//   SANSCAS  ACTIVATION, WEBSERVICE/ADRESSEPRIVE/PORT,
//            WEBSERVICE/ADRESSEPUBLIQUE/IP and PORT,
//            PRODUIT/ADRESSEPUBLIQUE/IP and PORT, IPSAUTORISEES (one address),
//            LOGTOTALWS, MOTDEPASSE, LOGIN, then for the teacher, parent and
//            student in turn PUBLIER...WS and TYPEIDENTIFIANT...
// Flags are "1" or "0"; a flag that is missing or not an integer reads as
// its default, and any integer keeps its low byte. Passwords stay in their
// encoded hexadecimal form; an unreadable one reads as the empty password.
// Strings and passwords replace the current value only when their element
// exists. The clear texts of the passwords are never logged nor returned.
//
// Main thread only.
#include <optional>
#include <vector>

#include "core/InterfacesApplication.h"
#include "core/ObjetInterfacable.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/Types.h"

namespace web::protocol {

// The kinds of user the ENT asks a first page for, as the SOAP
// administration service numbers them. A kind is used modulo 128; only
// these three select anything.
enum class TypeGenreRessourceENTSvcW : core::Byte { GRE_Professeur, GRE_Parent, GRE_Eleve };

inline constexpr core::Integer kNombreRessourcesENT = 3;
inline constexpr char16_t kSectionParametresENT[] = u"PARAMETRESENT";

struct IGestionParametresENT : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{7C8F3080-79C3-43DA-A23E-F374E845A0A6}");
  virtual bool GetActivationCAS() = 0;
  // Also switches the CAS manager's journals.
  virtual void SetActivationCAS(bool AValeur) = 0;
  virtual bool GetAutorisesAccesDirectAuxEspaces() = 0;
  virtual void SetAutorisesAccesDirectAuxEspaces(bool AValeur) = 0;
  virtual bool GetActivationLogCAS() = 0;
  // Also switches the CAS manager's journals.
  virtual void SetActivationLogCAS(bool AValeur) = 0;
  virtual bool GetActivationLogCASEchecUniquement() = 0;
  virtual void SetActivationLogCASEchecUniquement(bool AValeur) = 0;
  virtual core::TypeMotDePasseCrypte GetMotDePasseCAS() = 0;
  virtual void SetMotDePasseCAS(const core::TypeMotDePasseCrypte& AValeur) = 0;
  virtual bool GetDesactivationCryptageCAS() = 0;
  virtual void SetDesactivationCryptageCAS(bool AValeur) = 0;
  // Sorted by ordinal (case-sensitive) order.
  virtual std::vector<core::String> GetIPProxyCASAutorisees() = 0;
  // The address's position in the sorted list; -1 (nothing changed) when it
  // is already there.
  virtual core::Integer AjouterIPProxyCASAutorisee(core::StringView AAdresse) = 0;
  // Nothing happens, and nothing is saved, for an absent address.
  virtual void SupprimerIPProxyCASAutorisee(core::StringView AAdresse) = 0;
  // The new address's position; -1 (nothing changed) when the old one is
  // absent or the new one already there.
  virtual core::Integer ModifierIPProxyCASAutorisee(core::StringView AAncienne, core::StringView ANouvelle) = 0;
  virtual bool MotDePasseCASNonVide() = 0;
  virtual void SetActivationENT(bool AValeur) = 0;
  virtual bool GetActivationENT() = 0;
  virtual core::String GetPortPriveWS() = 0;
  virtual void SetPortPriveWS(core::StringView AValeur) = 0;
  virtual core::String GetIPProduit() = 0;
  virtual void SetIPProduit(core::StringView AValeur) = 0;
  virtual core::String GetPortProduit() = 0;
  virtual void SetPortProduit(core::StringView AValeur) = 0;
  virtual core::String GetIPPubliqueWS() = 0;
  virtual void SetIPPubliqueWS(core::StringView AValeur) = 0;
  virtual core::String GetPortPubliqueWS() = 0;
  virtual void SetPortPubliqueWS(core::StringView AValeur) = 0;
  virtual core::String GetIPEntranteENT() = 0;
  virtual void SetIPEntranteENT(core::StringView AValeur) = 0;
  virtual bool GetLogTotalWS() = 0;
  virtual void SetLogTotalWS(bool AValeur) = 0;
  virtual core::TypeMotDePasseCrypte GetMotDePasseENT() = 0;
  virtual void SetMotDePasseENT(const core::TypeMotDePasseCrypte& AValeur) = 0;
  virtual core::String GetLoginENT() = 0;
  virtual void SetLoginENT(core::StringView AValeur) = 0;
  // For a kind other than the three: false, 0, and setters that change and
  // save nothing.
  virtual bool GetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre) = 0;
  virtual void SetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre, bool AValeur) = 0;
  virtual core::Cardinal GetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre) = 0;
  virtual void SetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre, core::Cardinal AValeur) = 0;
  virtual core::Integer GetNombreRessourcesENT() = 0;
  virtual bool MotDePasseENTNonVide() = 0;
  // The ENT password is not empty and neither is its login.
  virtual bool IdentifiantENTComplet() = 0;
};

// The registered settings, nil when none.
core::TRef<IGestionParametresENT> ObtenirGestionParametresENT();
// When the black list exists, has it reload its allowed CAS relay addresses,
// which it takes from the registered settings.
void RechargerIPProxyCASListeNoire();

class TParametresENT : public core::TObjetInterfacable, public virtual IGestionParametresENT {
 public:
  // Detached; reads the section at once.
  explicit TParametresENT(core::TRef<core::IPersistanceParametresApplicatif> APersistance);

  // The key of a resource within "SANSCAS" for the family "Publication" or
  // "TypeIdentifiant" (compared ignoring case); another family or kind
  // leaves ANom as it is.
  static void NomCleRessourceENT(TypeGenreRessourceENTSvcW AGenre, core::StringView AFamille, core::String& ANom);

  // Reads the section over the current values, then has the black list, when
  // there is one, reload its allowed CAS relay addresses.
  void LireParametres();
  // Rebuilds the section, writes the file, and has the black list reload.
  void EcrireParametres();

  bool GetActivationCAS() override { return FActivationCAS; }
  void SetActivationCAS(bool AValeur) override;
  bool GetAutorisesAccesDirectAuxEspaces() override { return FAutorisesAccesDirectAuxEspaces; }
  void SetAutorisesAccesDirectAuxEspaces(bool AValeur) override { Fixer(FAutorisesAccesDirectAuxEspaces, AValeur); }
  bool GetActivationLogCAS() override { return FActivationLogCAS; }
  void SetActivationLogCAS(bool AValeur) override;
  bool GetActivationLogCASEchecUniquement() override { return FActivationLogCASEchecUniquement; }
  void SetActivationLogCASEchecUniquement(bool AValeur) override { Fixer(FActivationLogCASEchecUniquement, AValeur); }
  core::TypeMotDePasseCrypte GetMotDePasseCAS() override { return FMotDePasseCAS; }
  void SetMotDePasseCAS(const core::TypeMotDePasseCrypte& AValeur) override { Fixer(FMotDePasseCAS, AValeur); }
  bool GetDesactivationCryptageCAS() override { return FDesactivationCryptageCAS; }
  void SetDesactivationCryptageCAS(bool AValeur) override { Fixer(FDesactivationCryptageCAS, AValeur); }
  std::vector<core::String> GetIPProxyCASAutorisees() override { return FIPProxyCASAutorisees; }
  core::Integer AjouterIPProxyCASAutorisee(core::StringView AAdresse) override;
  void SupprimerIPProxyCASAutorisee(core::StringView AAdresse) override;
  core::Integer ModifierIPProxyCASAutorisee(core::StringView AAncienne, core::StringView ANouvelle) override;
  bool MotDePasseCASNonVide() override;
  void SetActivationENT(bool AValeur) override { Fixer(FActivationENT, AValeur); }
  bool GetActivationENT() override { return FActivationENT; }
  core::String GetPortPriveWS() override { return FPortPriveWS; }
  void SetPortPriveWS(core::StringView AValeur) override { Fixer(FPortPriveWS, core::String(AValeur)); }
  core::String GetIPProduit() override { return FIPProduit; }
  void SetIPProduit(core::StringView AValeur) override { Fixer(FIPProduit, core::String(AValeur)); }
  core::String GetPortProduit() override { return FPortProduit; }
  void SetPortProduit(core::StringView AValeur) override { Fixer(FPortProduit, core::String(AValeur)); }
  core::String GetIPPubliqueWS() override { return FIPPubliqueWS; }
  void SetIPPubliqueWS(core::StringView AValeur) override { Fixer(FIPPubliqueWS, core::String(AValeur)); }
  core::String GetPortPubliqueWS() override { return FPortPubliqueWS; }
  void SetPortPubliqueWS(core::StringView AValeur) override { Fixer(FPortPubliqueWS, core::String(AValeur)); }
  core::String GetIPEntranteENT() override { return FIPEntranteENT; }
  void SetIPEntranteENT(core::StringView AValeur) override { Fixer(FIPEntranteENT, core::String(AValeur)); }
  bool GetLogTotalWS() override { return FLogTotalWS; }
  void SetLogTotalWS(bool AValeur) override { Fixer(FLogTotalWS, AValeur); }
  core::TypeMotDePasseCrypte GetMotDePasseENT() override { return FMotDePasseENT; }
  void SetMotDePasseENT(const core::TypeMotDePasseCrypte& AValeur) override { Fixer(FMotDePasseENT, AValeur); }
  core::String GetLoginENT() override { return FLoginENT; }
  void SetLoginENT(core::StringView AValeur) override { Fixer(FLoginENT, core::String(AValeur)); }
  bool GetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre) override;
  void SetPublicationRessourceENT(TypeGenreRessourceENTSvcW AGenre, bool AValeur) override;
  core::Cardinal GetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre) override;
  void SetTypeIdentifiantRessourceENT(TypeGenreRessourceENTSvcW AGenre, core::Cardinal AValeur) override;
  core::Integer GetNombreRessourcesENT() override { return kNombreRessourcesENT; }
  bool MotDePasseENTNonVide() override;
  bool IdentifiantENTComplet() override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  struct TypeCle;
  static const std::vector<TypeCle>& Cles();
  // The entry of the per-resource arrays, none for a kind other than the three.
  static std::optional<size_t> IndiceRessource(TypeGenreRessourceENTSvcW AGenre);

  template <class T>
  void Fixer(T& AChamp, const T& AValeur) {
    AChamp = AValeur;
    EcrireParametres();
  }
  // Stores the sorted list and saves.
  void FixerIPProxyCASAutorisees(std::vector<core::String> AListe);
  // Both CAS manager journals on when CAS and its journals are wanted, off otherwise.
  void BasculerJournauxCAS();

  core::TRef<core::IPersistanceParametresApplicatif> FPersistance;
  bool FActivationCAS = false;
  bool FAutorisesAccesDirectAuxEspaces = true;
  bool FActivationLogCAS = true;
  bool FActivationLogCASEchecUniquement = false;
  core::TypeMotDePasseCrypte FMotDePasseCAS{};
  bool FDesactivationCryptageCAS = false;
  bool FActivationENT = false;
  core::String FPortPriveWS = u"8080";
  core::String FIPProduit;
  core::String FPortProduit = u"80";
  core::String FIPPubliqueWS;
  core::String FPortPubliqueWS = u"8080";
  core::String FIPEntranteENT;
  bool FLogTotalWS = false;
  core::TypeMotDePasseCrypte FMotDePasseENT{};
  core::String FLoginENT;
  bool FPublicationRessourceENT[kNombreRessourcesENT] = {true, true, true};
  core::Cardinal FTypeIdentifiantRessourceENT[kNombreRessourcesENT] = {0, 0, 0};
  std::vector<core::String> FIPProxyCASAutorisees;
};

}  // namespace web::protocol
