<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>SessionFile</name>
    <message>
        <source>is a link to nothing</source>
        <translation>is a link to nothing</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>is not a regular file (a device, a pipe or a socket)</source>
        <translation>is not a regular file (a device, a pipe or a socket)</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 %2</source>
        <translation>Saved state ignored: %1 %2</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 cannot be read</source>
        <translation>Saved state ignored: %1 cannot be read</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>its lock %1 %2</source>
        <translation>its lock %1 %2</translation>
    </message>
    <message>
        <source>another window (%1, process %2 on %3) keeps its state in %4</source>
        <translation>another window (%1, process %2 on %3) keeps its state in %4</translation>
    </message>
    <message>
        <source>The damaged lock file %1 was replaced</source>
        <translation>The damaged lock file %1 was replaced</translation>
    </message>
    <message>
        <source>its lock %1 is damaged and cannot be replaced</source>
        <translation>its lock %1 is damaged and cannot be replaced</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <translation>the folder %1 is not writable</translation>
    </message>
    <message>
        <source>its lock %1 cannot be made</source>
        <translation>its lock %1 cannot be made</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 is %2 bytes, more than a saved state of this window takes (%3); it is kept as %4 when the state is saved</source>
        <translation>Saved state ignored: %1 is %2 bytes, more than a saved state of this window takes (%3); it is kept as %4 when the state is saved</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 was not read, so it is not replaced</source>
        <translation>%1 was not read, so it is not replaced</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 is read-only</translation>
    </message>
    <message>
        <source>State not saved: %1</source>
        <translation>State not saved: %1</translation>
    </message>
    <message>
        <source>State not saved: no temporary folder (%1)</source>
        <translation>State not saved: no temporary folder (%1)</translation>
    </message>
    <message>
        <source>State not saved: %1 cannot be written</source>
        <translation>State not saved: %1 cannot be written</translation>
    </message>
    <message>
        <source>State not saved: %1 cannot be read (%2)</source>
        <translation>State not saved: %1 cannot be read (%2)</translation>
    </message>
    <message>
        <source>State not saved: it takes more than %1 bytes, more than a start reads back</source>
        <translation>State not saved: it takes more than %1 bytes, more than a start reads back</translation>
    </message>
    <message>
        <source>State not saved: %1 could not be kept, as %2 %3</source>
        <translation>State not saved: %1 could not be kept, as %2 %3</translation>
    </message>
    <message>
        <source>is a link</source>
        <translation>is a link</translation>
    </message>
    <message>
        <source>State not saved: %1 could not be kept as %2</source>
        <translation>State not saved: %1 could not be kept as %2</translation>
    </message>
    <message>
        <source>State not saved: %1 cannot be written (%2)</source>
        <translation>State not saved: %1 cannot be written (%2)</translation>
    </message>
</context>
<context>
    <name>SessionState</name>
    <message>
        <source>it cannot be read</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>it is not a valid INI file</source>
        <translation>it is not a valid INI file</translation>
    </message>
    <message>
        <source>%1=%2 is not a tab count; the %3 tabs found were read</source>
        <translation>%1=%2 is not a tab count; the %3 tabs found were read</translation>
    </message>
    <message>
        <source>[%1]: %2 tabs saved; only the first %3 were read</source>
        <translation>[%1]: %2 tabs saved; only the first %3 were read</translation>
    </message>
    <message>
        <source>%1 names no panel kind; the tab was left out</source>
        <translation>%1 names no panel kind; the tab was left out</translation>
    </message>
    <message>
        <source>%1\layout is longer than %2 characters; the tab was left out</source>
        <translation>%1\layout is longer than %2 characters; the tab was left out</translation>
    </message>
    <message>
        <source>%1=%2 is not a widget number (1 to %3); the tab gets the next free one</source>
        <translation>%1=%2 is not a widget number (1 to %3); the tab gets the next free one</translation>
    </message>
    <message>
        <source>%1\layout is not a layout of a %2 panel; the panel starts as a new one</source>
        <translation>%1\layout is not a layout of a %2 panel; the panel starts as a new one</translation>
    </message>
    <message>
        <source>%1=%2 is not one of the area&apos;s %3 tabs; its first tab is current</source>
        <translation>%1=%2 is not one of the area&apos;s %3 tabs; its first tab is current</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 (%2)</source>
        <translation>Saved state ignored: %1 (%2)</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 holds no state of this window</source>
        <translation>Saved state ignored: %1 holds no state of this window</translation>
    </message>
    <message>
        <source>Saved state ignored: %1 names no trade type this window offers</source>
        <translation>Saved state ignored: %1 names no trade type this window offers</translation>
    </message>
    <message>
        <source>%1=%2 is not an area (0 to %3); area 0 is current</source>
        <translation>%1=%2 is not an area (0 to %3); area 0 is current</translation>
    </message>
    <message>
        <source>%1 holds %2 entries this window does not use (%3, ...); they are not kept</source>
        <translation>%1 holds %2 entries this window does not use (%3, ...); they are not kept</translation>
    </message>
    <message>
        <source>%1 holds entries this window does not use (%2); they are not kept</source>
        <translation>%1 holds entries this window does not use (%2); they are not kept</translation>
    </message>
    <message>
        <source>State not saved: %1 cannot be written</source>
        <translation>State not saved: %1 cannot be written</translation>
    </message>
</context>
<context>
    <name>tpcli::DemoCommand</name>
    <message>
        <source>Saved profile not loaded (%1 is not a regular file); the built-in sample is used</source>
        <translation>Saved profile not loaded (%1 is not a regular file); the built-in sample is used</translation>
    </message>
    <message>
        <source>Saved profile not loaded (%1); the built-in sample is used</source>
        <translation>Saved profile not loaded (%1); the built-in sample is used</translation>
    </message>
    <message>
        <source>built-in sample</source>
        <translation>built-in sample</translation>
    </message>
</context>
<context>
    <name>tpdemo::AccountTableModel</name>
    <message>
        <source>● yes</source>
        <translation>● yes</translation>
    </message>
    <message>
        <source>○ no</source>
        <translation>○ no</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Broker type</source>
        <translation>Broker type</translation>
    </message>
    <message>
        <source>Logged in</source>
        <translation>Logged in</translation>
    </message>
</context>
<context>
    <name>tpdemo::AccountsPanel</name>
    <message>
        <source>Account &amp;group</source>
        <translation>Account &amp;group</translation>
    </message>
    <message>
        <source>Accounts of the group</source>
        <translation>Accounts of the group</translation>
    </message>
    <message numerus="yes">
        <source>%n account(s), %1 logged in</source>
        <translation>
            <numerusform>%n account, %1 logged in</numerusform>
            <numerusform>%n accounts, %1 logged in</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (reported %n times: once per product of the group an account holds)</source>
        <translation>
            <numerusform> (reported once: once per product of the group an account holds)</numerusform>
            <numerusform> (reported %n times: once per product of the group an account holds)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tpdemo::CatalogueTableModel</name>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>Authorized</source>
        <translation>Authorized</translation>
    </message>
    <message>
        <source>Copiable</source>
        <translation>Copiable</translation>
    </message>
</context>
<context>
    <name>tpdemo::CatalogueWindow</name>
    <message>
        <source>tradepanels catalogue</source>
        <translation>tradepanels catalogue</translation>
    </message>
    <message>
        <source>&amp;Trade type:</source>
        <translation>&amp;Trade type:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Profile: %1 | role code %2 | trade-type rights: %3 | modules: %4 | pemvaro %5, lorn client %6, portfolio revolving %7, approve only %8, trading auth %9</source>
        <translation>Profile: %1 | role code %2 | trade-type rights: %3 | modules: %4 | pemvaro %5, lorn client %6, portfolio revolving %7, approve only %8, trading auth %9</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Panel kinds</source>
        <translation>Panel kinds</translation>
    </message>
</context>
<context>
    <name>tpdemo::DataViewPanel</name>
    <message>
        <source>Pro&amp;duct</source>
        <translation>Pro&amp;duct</translation>
    </message>
    <message>
        <source>Categor&amp;y</source>
        <translation>Categor&amp;y</translation>
    </message>
    <message>
        <source>Accounts of the chosen product</source>
        <translation>Accounts of the chosen product</translation>
    </message>
    <message>
        <source>Filter: %1 accounts · category %2</source>
        <translation>Filter: %1 accounts · category %2</translation>
    </message>
    <message>
        <source>Filter: no account filter (every account) · category %1</source>
        <translation>Filter: no account filter (every account) · category %1</translation>
    </message>
</context>
<context>
    <name>tpdemo::DemoMainWindow</name>
    <message>
        <source>State not saved</source>
        <translation>State not saved</translation>
    </message>
    <message>
        <source>%1.

Close the window all the same?</source>
        <translation>%1.

Close the window all the same?</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>&amp;Trade type</source>
        <translation>&amp;Trade type</translation>
    </message>
    <message>
        <source>&amp;Panels</source>
        <translation>&amp;Panels</translation>
    </message>
    <message>
        <source>&amp;Find panel</source>
        <translation>&amp;Find panel</translation>
    </message>
    <message>
        <source>&amp;Copy panel</source>
        <translation>&amp;Copy panel</translation>
    </message>
    <message>
        <source>This kind of panel cannot be copied</source>
        <translation>This kind of panel cannot be copied</translation>
    </message>
    <message>
        <source>Close &amp;tab</source>
        <translation>Close &amp;tab</translation>
    </message>
    <message>
        <source>Panel c&amp;atalogue...</source>
        <translation>Panel c&amp;atalogue...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Next tab</source>
        <translation>&amp;Next tab</translation>
    </message>
    <message>
        <source>&amp;Previous tab</source>
        <translation>&amp;Previous tab</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>&amp;Simulate message</source>
        <translation>&amp;Simulate message</translation>
    </message>
    <message>
        <source>S&amp;how messages</source>
        <translation>S&amp;how messages</translation>
    </message>
    <message>
        <source>Profile: </source>
        <translation>Profile: </translation>
    </message>
    <message>
        <source>%1: panel kind %2 is unknown; its tab was not restored</source>
        <translation>%1: panel kind %2 is unknown; its tab was not restored</translation>
    </message>
    <message>
        <source>%1: %2 is not allowed under %3; its tab was not restored</source>
        <translation>%1: %2 is not allowed under %3; its tab was not restored</translation>
    </message>
    <message>
        <source>%1: no right for %2 under %3; its tab was not restored</source>
        <translation>%1: no right for %2 under %3; its tab was not restored</translation>
    </message>
    <message>
        <source>%1: widget number %2 is taken; the tab got number %3</source>
        <translation>%1: widget number %2 is taken; the tab got number %3</translation>
    </message>
    <message>
        <source>[window] state is damaged; the panel list keeps its place</source>
        <translation>[window] state is damaged; the panel list keeps its place</translation>
    </message>
    <message>
        <source>[window] docks is damaged; the dock areas keep their sizes</source>
        <translation>[window] docks is damaged; the dock areas keep their sizes</translation>
    </message>
    <message>
        <source>The next save keeps %1 as it is now in %2</source>
        <translation>The next save keeps %1 as it is now in %2</translation>
    </message>
    <message>
        <source>This window&apos;s state will not be saved: %1</source>
        <translation>This window&apos;s state will not be saved: %1</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 note</translation>
    </message>
    <message>
        <source>%1 notes</source>
        <translation>%1 notes</translation>
    </message>
    <message>
        <source>State not saved · %1</source>
        <translation>State not saved · %1</translation>
    </message>
    <message>
        <source>%1 (and %2 more notes; the notes label lists them)</source>
        <translation>%1 (and %2 more notes; the notes label lists them)</translation>
    </message>
    <message>
        <source>Panels alive: %1</source>
        <translation>Panels alive: %1</translation>
    </message>
    <message>
        <source>tradepanels demo — </source>
        <translation>tradepanels demo — </translation>
    </message>
    <message>
        <source>Trade type: </source>
        <translation>Trade type: </translation>
    </message>
</context>
<context>
    <name>tpdemo::DemoPanel</name>
    <message>
        <source>Panel tools</source>
        <translation>Panel tools</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Open this panel&apos;s settings page</source>
        <translation>Open this panel&apos;s settings page</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Open a copy of this panel in a new tab</source>
        <translation>Open a copy of this panel in a new tab</translation>
    </message>
    <message>
        <source>This kind of panel cannot be copied</source>
        <translation>This kind of panel cannot be copied</translation>
    </message>
    <message>
        <source>Accounts received:</source>
        <translation>Accounts received:</translation>
    </message>
    <message>
        <source>Accounts received</source>
        <translation>Accounts received</translation>
    </message>
    <message>
        <source>Accounts received: %1</source>
        <translation>Accounts received: %1</translation>
    </message>
</context>
<context>
    <name>tpdemo::DockAreas</name>
    <message>
        <source>Dock area %1</source>
        <translation>Dock area %1</translation>
    </message>
    <message>
        <source>Tabs of dock area %1</source>
        <translation>Tabs of dock area %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Close %1</translation>
    </message>
    <message>
        <source>Copy panel</source>
        <translation>Copy panel</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Settings...</translation>
    </message>
</context>
<context>
    <name>tpdemo::KindPanel</name>
    <message>
        <source>Identifier: %1
Caption under %2: %3
Copiable: %4
Allowed in: %5</source>
        <translation>Identifier: %1
Caption under %2: %3
Copiable: %4
Allowed in: %5</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>tpdemo::MessageCentre</name>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
</context>
<context>
    <name>tpdemo::PanelChooser</name>
    <message>
        <source>Search panels (caption or id)</source>
        <translation>Search panels (caption or id)</translation>
    </message>
    <message>
        <source>Find panel</source>
        <translation>Find panel</translation>
    </message>
    <message>
        <source>Panel kinds</source>
        <translation>Panel kinds</translation>
    </message>
    <message>
        <source>Open panel</source>
        <translation>Open panel</translation>
    </message>
    <message>
        <source>%1 under %2</source>
        <translation>%1 under %2</translation>
    </message>
    <message>
        <source>: not allowed in this trade type</source>
        <translation>: not allowed in this trade type</translation>
    </message>
    <message>
        <source>: no right for this kind</source>
        <translation>: no right for this kind</translation>
    </message>
</context>
<context>
    <name>tpdemo::SettingPageDialog</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Settings page %1
%2</source>
        <translation>Settings page %1
%2</translation>
    </message>
    <message>
        <source>(no page of that id here)</source>
        <translation>(no page of that id here)</translation>
    </message>
</context>
</TS>
