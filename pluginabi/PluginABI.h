/* The C boundary between the program (the host) and a control plug-in such as gridplugin.
 * Pure C: the calls through it pass only C types. The plug-in also includes and links the
 * program's C++ drawing library (platform/graphics, shared, so that both see one current port),
 * so the two sides are built together, with one C++ compiler, standard library and Qt. The C++
 * conveniences live in PluginRefs.h (host side) and in the plug-in's own headers.
 *
 * Ownership: a function that answers a string or an object hands the caller one reference,
 * which the caller gives back with REALUnlockString / REALUnlockObject. Arguments are
 * borrowed: whoever keeps one takes its own reference.
 *
 * On 64-bit builds every word of a definition record is pointer-sized (RBWord); the record
 * layouts come from the compiler (offsetof/sizeof), never from 32-bit byte positions. */
#ifndef VANTREL_PLUGIN_ABI_H
#define VANTREL_PLUGIN_ABI_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Interface version announced with RegisterPluginVersion and carried by every record. */
#define REAL_PLUGIN_INTERFACE_VERSION 9

typedef intptr_t RBWord;   /* one word of a definition record */
typedef int32_t RBInteger; /* the language's Integer */
typedef int32_t RBColor;   /* 0xRRGGBB */
typedef bool RBBoolean;    /* one byte */

typedef void (*REALproc)(void); /* any function, cast to its real type before calling */

typedef struct REALobjectStruct* REALobject; /* any host object: instance, control, picture, variant */
typedef REALobject REALcontrolInstance;
typedef REALobject REALpicture;
typedef REALobject REALgraphics;
typedef struct REALclassRefStruct* REALclassRef;

/* Host strings are reference counted by the host. A plug-in may read length, encoding and
 * bytes (not zero-terminated is allowed; the host always adds a terminating zero) but never
 * writes any field. */
typedef struct REALstringData {
    int32_t referenceCount;
    uint32_t encoding;
    int32_t length;
    const char* bytes;
} REALstringData;
typedef REALstringData* REALstring;

#define REAL_ENCODING_UTF8 0x08000100u
#define REAL_ENCODING_UNKNOWN 0xFFFFu /* drawn in the system encoding */

typedef struct REALrect {
    int32_t top, left, bottom, right;
} REALrect;

/* A getter or setter with every bit set: the host reads or writes the field itself, at byte
 * `param` of the instance data, with the width of the type (Boolean 1 byte, Integer and
 * Color 4 bytes, String one REALstring reference). */
#define REAL_ACCESS_BY_FIELD ((REALproc)(intptr_t)-1)

typedef struct REALproperty {
    const char* group; /* absent for run-time-only properties */
    const char* name;
    const char* type; /* "String", "Integer", "Boolean", "Color" or a class name */
    RBWord flags;
    REALproc getter; /* RBWord-sized value getter(instance, param) */
    REALproc setter; /* setter(instance, param, value); 0 = read-only */
    RBWord param;
    REALproc editor;
    RBWord enumCount;
    const char** enumEntries;
} REALproperty;

/* Method record of hosts from version 5.9 on. */
typedef struct REALmethodDefinition {
    REALproc function;
    REALproc setterFunction; /* the assignable form, or 0 */
    const char* declaration;
    RBWord flags;
} REALmethodDefinition;

/* Method record of hosts 5.5 to 5.8: the same without the flags word. */
typedef struct REALmethodDefinitionV58 {
    REALproc function;
    REALproc setterFunction;
    const char* declaration;
} REALmethodDefinitionV58;

typedef struct REALevent {
    const char* declaration;
    RBWord forSystemUse; /* filled by the host: identifies the event for GetEventInstance */
} REALevent;

/* A plug-in's own handler of an event of the host's control base class. */
typedef struct REALeventInstance {
    const char* name;
    REALproc function;
} REALeventInstance;

typedef struct REALclassDefinition {
    RBWord version;
    const char* name;
    const char* superName;
    RBWord dataSize;
    RBWord forSystemUse;  /* filled by the host: offset of the instance data in an instance */
    REALproc constructor; /* void (REALobject) */
    REALproc destructor;  /* void (REALobject) */
    REALproperty* properties;
    RBWord propertyCount;
    REALmethodDefinition* methods; /* REALmethodDefinitionV58* for hosts below 5.9 */
    RBWord methodCount;
    REALevent* events;
    RBWord eventCount;
    REALeventInstance* eventInstances;
    RBWord eventInstanceCount;
    const char* interfaces;
    void* constants;
    RBWord constantCount;
    REALproperty* sharedProperties;
    RBWord sharedPropertyCount;
    REALmethodDefinition* sharedMethods;
    RBWord sharedMethodCount;
} REALclassDefinition;

/* The control callbacks the host calls; a plug-in leaves the ones it does not need 0. */
typedef struct REALcontrolBehaviour {
    void (*constructor)(REALcontrolInstance);
    void (*destructor)(REALcontrolInstance);
    void (*redrawFunction)(REALcontrolInstance);
    RBBoolean (*mouseDownFunction)(REALcontrolInstance, int32_t x, int32_t y, int32_t modifiers);
    void (*mouseDragFunction)(REALcontrolInstance, int32_t x, int32_t y);
    void (*mouseUpFunction)(REALcontrolInstance, int32_t x, int32_t y);
    void (*gainedFocusFunction)(REALcontrolInstance);
    void (*lostFocusFunction)(REALcontrolInstance);
    RBBoolean (*keyDownFunction)(REALcontrolInstance, int32_t charCode, int32_t keyCode, int32_t modifiers);
    void (*openFunction)(REALcontrolInstance);
    void (*closeFunction)(REALcontrolInstance);
    void (*backgroundIdleFunction)(REALcontrolInstance);
    void (*drawOffscreenFunction)(REALcontrolInstance, REALgraphics);
    void (*setSpecialBackground)(REALcontrolInstance);
    void (*constantChanging)(REALcontrolInstance, const char*);
    void (*droppedNewInstance)(REALcontrolInstance);
    void (*mouseEnterFunction)(REALcontrolInstance);
    void (*mouseExitFunction)(REALcontrolInstance);
    void (*mouseMoveFunction)(REALcontrolInstance, int32_t x, int32_t y);
    void (*stateChangedFunction)(REALcontrolInstance, uint32_t changedBits);
    void (*actionEventFunction)(REALcontrolInstance, uint32_t reason);
    REALproc controlHandleGetter;
    RBBoolean (*mouseWheelFunction)(REALcontrolInstance, int32_t x, int32_t y, int32_t dx, int32_t dy);
    void (*enableMenuItemsFunction)(REALcontrolInstance);
    RBBoolean (*menuItemActionFunction)(REALcontrolInstance, REALobject);
    RBBoolean (*controlAcceptFocus)(REALcontrolInstance);
    RBBoolean (*keyUpFunction)(REALcontrolInstance, int32_t charCode, int32_t keyCode, int32_t modifiers);
    REALproc reserved[5];
} REALcontrolBehaviour;

/* State-change bits of stateChangedFunction. */
#define REAL_STATE_ACTIVATION 1u
#define REAL_STATE_ENABLED 2u
#define REAL_STATE_VISIBILITY 4u
#define REAL_STATE_BOUNDS 8u

typedef struct REALcontrol {
    RBWord version;
    const char* name;
    RBWord dataSize;
    RBWord flags;
    RBWord toolbarPicture;
    RBWord toolbarDownPicture;
    RBWord defaultWidth;
    RBWord defaultHeight;
    REALproperty* properties;
    RBWord propertyCount;
    REALmethodDefinition* methods; /* REALmethodDefinitionV58* for hosts below 5.9 */
    RBWord methodCount;
    REALevent* events;
    RBWord eventCount;
    REALcontrolBehaviour* behaviour;
    RBWord forSystemUse; /* filled by the host: offset of the control data in an instance */
    REALeventInstance* eventInstances;
    RBWord eventInstanceCount;
    const char* interfaces;
    void* constants;
    RBWord constantCount;
    REALproperty* sharedProperties;
    RBWord sharedPropertyCount;
    REALmethodDefinition* sharedMethods;
    RBWord sharedMethodCount;
} REALcontrol;

/* The host's look-up: a host function by name, or 0 when the host does not offer it. */
typedef REALproc (*REALResolver)(const char* name);

/* The one symbol a plug-in exports; the host calls it once after loading the library. */
typedef void (*REALPluginMainFunction)(REALResolver resolver);
#define REAL_PLUGIN_ENTRY_NAME "REALPluginMain"

/* Signatures of the host functions, by the name the plug-in looks up. */
typedef void (*REALLockStringFunction)(REALstring);
typedef void (*REALUnlockStringFunction)(REALstring);
typedef void (*REALLockObjectFunction)(REALobject);
typedef void (*REALUnlockObjectFunction)(REALobject);
typedef REALstring (*REALBuildStringFunction)(const char* bytes, int32_t length);
typedef void (*RegisterPluginVersionFunction)(int32_t version);
typedef double (*REALGetRBVersionFunction)(void);
typedef void (*PluginRegisterClassFunction)(REALclassDefinition*);
typedef void (*PluginRegisterControlFunction)(REALcontrol*);
typedef REALclassRef (*pluginObjectTypeFunction)(const char* className);
typedef REALobject (*CreateInstanceFunction)(REALclassRef);
typedef REALproc (*GetEventInstanceFunction)(REALcontrolInstance, REALevent*);
typedef RBBoolean (*REALinRuntimeFunction)(void);
typedef void (*GetControlBoundsFunction)(REALcontrolInstance, REALrect*);
typedef RBBoolean (*ControlFlagFunction)(REALcontrolInstance); /* GetControlVisible, REALGetControlEnabled,
                                                                GetTabPanelVisible, REALGetControlFocus */
typedef RBBoolean (*controlActiveGetterFunction)(REALcontrolInstance, RBWord param);
typedef void (*ControlActionFunction)(REALcontrolInstance); /* RuntimeControlRefresh, REALInvalidateControl,
                                                             REALSetSpecialBackground */
typedef void (*REALSetControlFocusFunction)(REALcontrolInstance, RBBoolean);
typedef REALgraphics (*REALGetControlGraphicsFunction)(REALcontrolInstance);
typedef void (*SelectGraphicsFunction)(REALgraphics);
typedef REALobject (*getControlWindowFunction)(REALcontrolInstance);
typedef void* (*REALGetWindowHandleFunction)(REALobject window);
typedef RBBoolean (*REALIsHIViewWindowFunction)(REALobject window);
typedef REALpicture (*newPictureFunction)(int32_t width, int32_t height, int32_t depth);
/* What lockPictureDescription tells of a picture: its size and the drawing port of its pixels
 * (a platform::graphics::Port, valid while the picture lives). */
typedef struct REALpictureDescription {
    int32_t width;
    int32_t height;
    void* port;
} REALpictureDescription;

/* Pictures and graphics. A graphics draws in its own coordinates (0, 0 at the top-left corner of
 * its picture or control) moved by its origin; drawPicturePrimitive draws into the current port.
 * Sizes of 0 or less in RuntimeGraphicsDrawPicture stand for the picture's own size. */
typedef RBBoolean (*lockPictureDescriptionFunction)(REALpicture, REALpictureDescription*);
typedef void (*unlockPictureDescriptionFunction)(REALpicture);
typedef void (*drawPicturePrimitiveFunction)(REALpicture, const REALrect* destination, RBBoolean transparent);
typedef RBInteger (*pictureTransparentGetterFunction)(REALpicture);
typedef void (*RuntimeGraphicsDrawPictureFunction)(REALgraphics, REALpicture, int32_t x, int32_t y,
                                                   int32_t width, int32_t height, int32_t sourceX,
                                                   int32_t sourceY, int32_t sourceWidth,
                                                   int32_t sourceHeight);
typedef REALgraphics (*pluginPictureGraphicsGetterFunction)(REALpicture);
typedef void (*graphicsUseOldRendererSetterFunction)(REALgraphics, RBBoolean);
typedef void (*graphicsForeColorSetterFunction)(REALgraphics, RBColor);
typedef void (*RuntimeGraphicsFillRectFunction)(REALgraphics, int32_t x, int32_t y, int32_t width,
                                                int32_t height);
typedef void (*REALGetGraphicsOriginFunction)(REALgraphics, int32_t* x, int32_t* y);
typedef void (*REALSetGraphicsOriginFunction)(REALgraphics, int32_t x, int32_t y);

typedef RBBoolean (*REALGetPropValueIntFunction)(REALobject, const char* name, int32_t* value);
typedef REALobject (*getSystemObjectFunction)(void);
typedef RBBoolean (*IsCMMClickFunction)(void);
/* The clock and the pointer for press tracking: ticks are sixtieths of a second, the pointer is in
   window coordinates, WaitForInput lets the host handle pending events between two polls. */
typedef uint32_t (*TickCountFunction)(void);
typedef uint32_t (*GetDblTimeFunction)(void);
typedef RBBoolean (*StillDownFunction)(void);
typedef void (*GetMouseFunction)(int32_t* x, int32_t* y);
typedef void (*WaitForInputFunction)(void);

#ifdef __cplusplus
}
#endif

#endif
